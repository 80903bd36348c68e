#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace corvane {

class Contexts;
class UiButton;
class UiButtonBase;
class UiLabel;

// The level-end coin reward inside level-complete popups. It shows the level's coins and, on offer levels, a
// rewarded video that multiplies them. The coins are paid once per showing: multiplied (flying from the
// button) when the video rewards, otherwise the base amount when the block closes. A failed level pays 0.
class BonusCurrencyView : public engine::Cloneable<BonusCurrencyView, engine::Behaviour> {
public:
    BonusCurrencyView() = default;
    BonusCurrencyView(const BonusCurrencyView& other)
        : Cloneable(other),
          _label(other._label),
          _bonusButton(other._bonusButton),
          _bonusCurrency(other._bonusCurrency),
          _multiplierLabel(other._multiplierLabel),
          _bonusCurrencyWithRewarded(other._bonusCurrencyWithRewarded),
          _bonusCurrencyParent(other._bonusCurrencyParent),
          CanvasGroup(other.CanvasGroup) {}

    // The line with the base amount (its label).
    WidgetRef<engine::Image> _label;
    WidgetRef<UiButton> _bonusButton;
    WidgetRef<UiLabel> _bonusCurrency;
    WidgetRef<UiLabel> _multiplierLabel;
    WidgetRef<UiLabel> _bonusCurrencyWithRewarded;
    // The offer block, revealed by ShowAnimation on offer levels.
    WidgetRef<engine::CanvasGroup> _bonusCurrencyParent;
    // The block's own canvas group, which the popup fades in.
    WidgetRef<engine::CanvasGroup> CanvasGroup;

    void Setup(Contexts& contexts);
    void ShowAnimation();
    void GetBonusRewardedCurrency(UiButtonBase& button);
    void GetBonusCurrency();
    // The block closes: the base amount is paid unless this showing has paid already.
    void Close();

    engine::CanvasGroup* Group() const;
    int32_t Currency() const { return _currency; }
    bool Claimed() const { return _claimed; }
    bool ShowsBonus() const { return _showBonusParent; }
    // A video asked for by the offer has not answered yet.
    bool AwaitingVideo() const { return _awaitingVideo; }
    // The offer's button while it can be pressed (an offer level, not yet taken, no video running).
    UiButton* OfferButton() const;

    // Fills `object` (a UI object) with a reward block: the amount line and the offer below it.
    static BonusCurrencyView& Build(engine::GameObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Pay(int32_t amount, bool fromButton);

    Contexts* _contexts = nullptr;
    int32_t _currency = 0;
    int32_t _multiplier = 1;
    bool _claimed = false;
    bool _showBonusParent = false;
    bool _setUp = false;
    bool _listening = false;
    bool _awaitingVideo = false;
    // Counts the showings, so that a video's answer reaches only the showing that asked for it.
    int _showing = 0;
    tween::Sequence _multiplierTween;
    tween::Tween _revealFade;
    tween::Tween _revealPunch;
};

}  // namespace corvane
