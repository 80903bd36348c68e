#pragma once

#include "engine/Behaviour.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"

namespace engine {
class Image;
}

namespace corvane {

// A scroll view whose scroll bars (each optional) take the theme's scroll-bar sprite and colour.
class UiScrollView : public engine::Cloneable<UiScrollView, engine::Behaviour>, public IUiElementDelegate {
public:
    engine::Image* HorizontalScrollbar = nullptr;
    engine::Image* VerticalScrollbar = nullptr;

    UiScrollView() = default;
    // A copy's bars are its own objects': the owner sets them after cloning.
    UiScrollView(const UiScrollView& other) : Cloneable(other) {}

    void UpdateState();
    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }
};

}  // namespace corvane
