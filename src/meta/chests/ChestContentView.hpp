#pragma once

#include <cstdint>
#include <functional>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace corvane {

class CoinRewardView;
class SkinRewardView;
class UiButton;
class UiButtonBase;

// What one chest shows on the popup's canvas: the tap area over the chest, the reward that pops out of it
// (a skin behind a turning flare, or coins that fly to the counter) and the rewarded-video button that opens
// it once the free opening is spent. A tap runs the click action only while the chest is clickable.
class ChestContentView : public engine::Cloneable<ChestContentView, engine::Behaviour>,
                         public engine::IPointerClickHandler {
public:
    ChestContentView() = default;
    ChestContentView(const ChestContentView& other)
        : Cloneable(other),
          Flare(other.Flare),
          SkinReward(other.SkinReward),
          CoinReward(other.CoinReward),
          RewardedButton(other.RewardedButton),
          Inside(other.Inside) {}

    WidgetRef<engine::Image> Flare;
    WidgetRef<SkinRewardView> SkinReward;
    WidgetRef<CoinRewardView> CoinReward;
    WidgetRef<UiButton> RewardedButton;
    // The reward's rectangle, which grows out of the chest when it opens.
    WidgetRef<engine::RectTransform> Inside;

    // Closed and clickable, nothing shown, for the chest at `index`.
    void Setup(int32_t index);
    void AddClickListener(std::function<void()> onClick);
    void RemoveAllListeners();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The rewarded button of a closed chest: a successful video runs the click action.
    void TriggerRewardedOpen(UiButtonBase& button);
    // After the free opening: closed chests show their rewarded button and no longer take taps.
    void EnableRewarded();
    void Open();
    void SetSkinReward(engine::Sprite* sprite);
    // Shows the coins and pays them: they fly from the chest, and the receipt is reported.
    void SetCoins(int32_t coins);

    bool IsOpen() const { return _isOpen; }
    bool IsClickable() const { return _isClickable; }
    int32_t ChestIndex() const { return _chestIndex; }
    bool HasClickListener() const { return static_cast<bool>(_onClick); }

protected:
    void OnDestroy() override;

private:
    void KillTweens();

    std::function<void()> _onClick;
    tween::Tween _flareLoop;
    tween::Tween _flareFade;
    tween::Sequence _openTween;
    bool _isClickable = false;
    bool _isOpen = false;
    int32_t _chestIndex = 0;
    // Counts the set-ups, so that a video's answer reaches only the showing of the pooled popup that asked.
    int _showing = 0;
};

}  // namespace corvane
