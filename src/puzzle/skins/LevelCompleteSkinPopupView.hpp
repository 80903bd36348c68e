#pragma once

#include <array>

#include "engine/Math.hpp"
#include "puzzle/popups/LevelCompleteCurrencyPopupView.hpp"

namespace engine {
class CanvasGroup;
class HorizontalLayoutGroup;
class LayoutElement;
}  // namespace engine

namespace corvane {

class SkinProgressView;

// The level-complete popup with the progress skin: the title and emoji come in, the progress bar fills
// towards a locked progress skin (at 100 the player takes or declines it), then the row opens for the coin
// block, the coins play and Continue comes in. Continuing pays the coins and starts the next level through
// the rate prompt or interstitial as the other complete popups do.
class LevelCompleteSkinPopupView
    : public engine::Cloneable<LevelCompleteSkinPopupView, LevelCompleteCurrencyPopupView> {
public:
    LevelCompleteSkinPopupView() = default;
    LevelCompleteSkinPopupView(const LevelCompleteSkinPopupView& other)
        : Cloneable(other), SkinProgress(other.SkinProgress), Row(other.Row) {}

    WidgetRef<SkinProgressView> SkinProgress;
    // The row that holds the coin block and the bar; the coin block's own size wish is its layout element.
    WidgetRef<engine::HorizontalLayoutGroup> Row;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void Show(Callback callback = nullptr) override;

    const tween::Sequence& skinShowTween() const { return _showTween; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum Part { TitlePart = 0, ProgressPart = 1, ContinuePart = 2 };

    engine::RectTransform* PartRect(int part) const;
    engine::LayoutElement* RewardLayout() const;
    engine::CanvasGroup* ProgressGroup() const;
    UiLabel* ContinueLabel() const;
    // After the bar: the row opens for the coin block, the coins play and Continue comes in.
    void ShowRewardAndContinue();

    std::array<engine::Vector2, 3> _initialPositions{};
    engine::Vector2 _initialPreferredSize;
    float _initialSpacing = 0.0f;
    bool _recorded = false;
    tween::Sequence _showTween;
    bool _continueButtonLabelThemable = false;
};

}  // namespace corvane
