#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

namespace corvane {

class Contexts;
class GameEntity;
class SkinData;
class UiButton;
class UiButtonBase;
class UiLabel;

// The progress bar of the level-complete skin popup: each completed level adds a random step towards one
// locked progress skin; at 100 the player takes the skin with a rewarded video or declines it (a declined
// skin can be unlocked later from its cell on the skin screen).
//
// The skin is chosen among the locked progress skins: the current one while one is being filled, else the
// first one never declined (by unlock order), else a random declined one other than the one offered last,
// else the one offered last again. The new progress is stored before any animation plays.
class SkinProgressView : public engine::Cloneable<SkinProgressView, engine::Behaviour> {
public:
    SkinProgressView() = default;
    SkinProgressView(const SkinProgressView& other);

    WidgetRef<engine::Image> Fill;
    WidgetRef<engine::Image> Icon;
    WidgetRef<engine::Image> Frame;
    WidgetRef<engine::Transform> Flare;
    WidgetRef<engine::Transform> ImageGroup;
    WidgetRef<UiLabel> ProgressText;
    WidgetRef<UiLabel> ButtonLabel;
    WidgetRef<engine::CanvasGroup> ShowOnComplete;
    WidgetRef<engine::CanvasGroup> ProgressTextCanvasGroup;
    WidgetRef<UiButton> GetSkinButton;
    WidgetRef<UiButton> LoseSkinButton;

    // Chooses the skin and adds this level's step to the progress (stored at once).
    void Setup(Contexts& contexts);
    // Plays the bar after `delay` seconds; `onComplete` runs once the player may go on (at 100, after the
    // choice).
    void Show(float delay, std::function<void()> onComplete);

    // What the bar shows, for the popup and for tests.
    bool HasSkin() const { return !_currentSkin.empty(); }
    const std::string& CurrentSkin() const { return _currentSkin; }
    int32_t OldProgress() const { return _oldProgress; }
    int32_t NewProgress() const { return _newProgress; }
    // The bar is full and waits for take or decline.
    bool OffersSkin() const { return _offering; }

    // The bar's step: a whole number from `min` up to, not including, `max`. Reversed bounds are drawn
    // between the two (with an error logged); equal ones give a constant step.
    static int32_t DrawStep(int32_t min, int32_t max);

protected:
    void OnDestroy() override;

private:
    std::string ChooseSkin(Contexts& contexts) const;
    GameEntity* SkinEntity() const;
    const SkinData* Record() const;
    void CheckResult();
    void Take(UiButtonBase&);
    void Decline(UiButtonBase&);
    void OnTaken();
    void OnTakeFailed();
    void SetButtonsInteractable(bool interactable);
    void SetProgressLabel(int32_t progress);
    void SetText(const WidgetRef<UiLabel>& label, const std::string& text);
    // Fades the take and decline buttons out, then hides them and lets the popup go on.
    void CloseChoice(tween::Sequence& sequence);
    void Finish();

    Contexts* _contexts = nullptr;
    tween::Tween _progressTween;
    tween::Sequence _choiceTween;
    std::string _currentSkin;
    std::function<void()> _onComplete;
    int32_t _oldProgress = 0;
    int32_t _newProgress = 0;
    bool _offering = false;
};

}  // namespace corvane
