#pragma once

#include <memory>

#include "model/types/ChallengeDifficulty.hpp"
#include "tween/Tween.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class LoopScrollRect;
class Transform;
}  // namespace engine

namespace corvane {

class LoopScrollArrayEntitySource;
class LoopScrollSourceCells;
class UiButtonBase;

// The challenges screen as one sideways list: every challenge (in the order the challenges were made) as an
// element in a recycling list, whose few cells are bound again as they scroll in. The first show fills the
// cells from the first challenge and scrolls towards the furthest challenge from the third on that is no
// longer Unavailable; a later show redraws the cells in place. The close button and the back key close it.
class ChallengeScreenView : public engine::Cloneable<ChallengeScreenView, ModalUiScreen> {
public:
    // List speed per list position of the first show's scroll (viewport units per second).
    static constexpr float ScrollSpeedPerIndex = 600.0f;
    static constexpr float FadeSeconds = 0.3f;

    ChallengeScreenView();
    ChallengeScreenView(const ChallengeScreenView& other);
    ~ChallengeScreenView() override;

    WidgetRef<UiButtonBase> CloseButton;
    WidgetRef<engine::CanvasGroup> Background;
    WidgetRef<engine::LoopScrollRect> ScrollRect;
    // The cell the list copies (inactive in the asset).
    WidgetRef<engine::Transform> CellTemplate;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Show(Callback callback = nullptr) override;
    void Hide(Callback callback = nullptr) override;
    void OnDestroyed(GameEntity& entity) override;

    // Closes the screen (its entity goes).
    void Close();
    void OnCloseButtonClicked(UiButtonBase& button);

    engine::LoopScrollRect* scrollRect() const { return ScrollRect.Get(gameObject()); }
    // The list position of challenge `number` of `difficulty`, or -1 when the list does not hold it.
    int IndexOf(int number, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal) const;
    bool cellsCreated() const { return _isCellCreated; }
    const tween::Tween& fade() const { return _fade; }

protected:
    void OnDestroy() override;

private:
    void EnsureCells();
    void FadeBackground(float from, float to);
    void StopRoutines();

    std::unique_ptr<LoopScrollArrayEntitySource> _challengeLevelSource;
    std::unique_ptr<LoopScrollSourceCells> _cells;
    bool _isCellCreated = false;
    bool _listening = false;
    tween::Tween _fade;
};

}  // namespace corvane
