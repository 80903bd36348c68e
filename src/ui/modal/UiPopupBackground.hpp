#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "events/app/IAnyModalStackListener.hpp"
#include "model/types/ModalCategory.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class AppEntity;
class GameEntity;

// The dimmer among a canvas' popups: follows the popup stack, sitting right behind the top popup of its
// own canvas and fading in under it; it fades out when the stack empties, when the top popup asks for no
// dimmer, or when the top popup lives under another canvas.
class UiPopupBackground : public engine::Cloneable<UiPopupBackground, engine::Behaviour>,
                          public IUiElementDelegate,
                          public IAnyModalStackListener {
public:
    WidgetRef<corvane::UiBackground> Background;
    ModalCategory Category = ModalCategory::Popup;

    UiPopupBackground() = default;
    UiPopupBackground(const UiPopupBackground& other)
        : Cloneable(other), Background(other.Background), Category(other.Category) {}
    ~UiPopupBackground() override;

    bool IsShowing() const { return _isShowing; }

    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }
    void OnAnyModalStack(AppEntity& entity, const ModalCategory& category,
                         const std::shared_ptr<std::vector<GameEntity*>>& value) override;

protected:
    void Awake() override;
    void OnEnable() override { UpdateState(); }
    void OnDestroy() override;

private:
    corvane::UiBackground* BackgroundOf() const;
    IThemeConfig* Theme() const;
    void UpdateState();
    void Show(GameEntity& top);
    void Hide();
    // Whether the dimmer's image takes the touches under it (while it is showing).
    void CatchTouches(bool value);

    AppEntity* _listener = nullptr;
    bool _isShowing = false;
    tween::Tween _tween;
};

}  // namespace corvane
