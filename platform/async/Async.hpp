#pragma once

// Everything of the asynchronous runtime in one include.
#include "async/CompletionSource.hpp"
#include "async/FireAndForget.hpp"
#include "async/Scheduler.hpp"
#include "async/Task.hpp"
#include "async/Waits.hpp"
#include "async/WhenAll.hpp"
