#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The advertising systems. It holds its place in the app systems; its behaviour comes with its own area's code.
class AdsFeature : public Feature {
    ECS_SYSTEM_NAME("AdsFeature")

public:
    explicit AdsFeature(Contexts&) {}
};

}  // namespace corvane
