#pragma once

#include "meta/chests/IconRewardView.hpp"

namespace corvane {

// The best reward above the closed chests: the picture of the skin one of them holds.
class BestRewardView : public engine::Cloneable<BestRewardView, IconRewardView> {
public:
    BestRewardView() = default;
    BestRewardView(const BestRewardView& other) : Cloneable(other) {}
};

}  // namespace corvane
