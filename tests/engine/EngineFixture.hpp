#pragma once

#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"

// Every engine test starts from a clean process: fresh host on the stepped clock, no objects, nothing
// captured; console lines are captured and not printed.
class EngineTest : public corvane::testsupport::CleanEngineTest {};
