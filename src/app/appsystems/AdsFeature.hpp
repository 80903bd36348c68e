#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;

// The advertising systems of the app: the banner follows the active game.
class AdsFeature : public Feature {
    ECS_SYSTEM_NAME("AdsFeature")

public:
    explicit AdsFeature(Contexts& contexts);
};

}  // namespace corvane
