#pragma once

#include "engine/Behaviour.hpp"

namespace corvane {

// Empty base of every configuration held on a scene object.
class SearchableBehaviour : public engine::Behaviour {};

}  // namespace corvane
