#pragma once

#include "meta/chests/IconRewardView.hpp"

namespace corvane {

// The skin inside an opened chest.
class SkinRewardView : public engine::Cloneable<SkinRewardView, IconRewardView> {
public:
    SkinRewardView() = default;
    SkinRewardView(const SkinRewardView& other) : Cloneable(other) {}
};

}  // namespace corvane
