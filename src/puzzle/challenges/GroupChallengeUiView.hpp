#pragma once

#include <vector>

#include "engine/Object.hpp"
#include "events/game/IAnyCurrentChallengeDifficultyListener.hpp"
#include "model/types/ChallengeDifficulty.hpp"
#include "puzzle/challenges/ChallengeGroupViews.hpp"
#include "tween/Tween.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class GridLayoutGroup;
class ScrollRect;
class Transform;
}  // namespace engine

namespace corvane {

class ChallengeTooltipView;
class UiButtonBase;

// The challenges screen in groups: the challenges of the chosen difficulty in groups of
// `ChallengeDivisionSize`, each group an entry (locked, started or done) with the buy entry after the group the
// player is at; a click on a started group lists its challenges as elements. A new player (fewer Normal
// challenges completed than `PreviewLevels`) sees the first challenges singly with a placeholder. The Hard tab
// stays locked behind a bar until `HardChallengeUnlockLevel` Normal challenges are completed. The lives show
// when they are on; Back closes an open group, else the screen.
class GroupChallengeUiView : public engine::Cloneable<GroupChallengeUiView, ModalUiScreen>,
                             public IGroupButtonClickReceiver,
                             public IAnyCurrentChallengeDifficultyListener {
public:
    // Challenge elements made per frame while a group is listed.
    static constexpr int ElementsPerFrame = 20;

    GroupChallengeUiView() = default;
    GroupChallengeUiView(const GroupChallengeUiView& other);

    WidgetRef<UiButtonBase> BackButton;
    WidgetRef<UiButtonBase> StoreButton;
    WidgetRef<engine::Transform> BuyElement;
    WidgetRef<engine::Transform> LockedElement;
    WidgetRef<engine::Transform> UnlockedElement;
    WidgetRef<engine::Transform> DoneElement;
    WidgetRef<engine::Transform> FakeElement;
    WidgetRef<engine::Transform> ChallengeElementMoves;
    WidgetRef<engine::Transform> ChallengeElementTime;
    WidgetRef<engine::Transform> ChallengeElementMovesAndTime;
    WidgetRef<engine::Transform> Parent;
    WidgetRef<engine::Transform> ParentElements;
    WidgetRef<engine::ScrollRect> ScrollGroups;
    WidgetRef<engine::ScrollRect> ScrollElemets;
    WidgetRef<engine::GridLayoutGroup> ChallengeContentGrid;
    WidgetRef<engine::Transform> GroupElement;
    WidgetRef<engine::Transform> ChallengeElement;
    WidgetRef<engine::Transform> HardLock;
    WidgetRef<engine::Transform> TabArea;
    WidgetRef<engine::Transform> ChallengeTitle;
    WidgetRef<engine::Transform> LifeContainer;
    WidgetRef<ChallengeTooltipView> Tooltip;

    std::vector<engine::ObjectRef<engine::GameObject>> RenderedGroups;
    std::vector<engine::ObjectRef<engine::GameObject>> RenderedElements;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    virtual void OnAnyCurrentChallengeDifficulty(GameEntity& entity, const ChallengeDifficulty& value) override;
    void ClickGroup(int group) override;
    virtual void InitializeTabAreaAndTitle();
    virtual bool IsHardChallengeLocked(ChallengeDifficulty difficulty, int completedNormal);
    virtual engine::Transform* GetChallengeElementPrefab(GameEntity& challenge);
    virtual int GetCompletedNormalChallengesCount();

    void GenerateChallengeGroups(ChallengeDifficulty difficulty);
    void GenerateChallengeElements(int groupNum);
    void GenerateLowLevelElements();
    void ShowTooltip(engine::Transform& at, const std::string& text);
    void Store(UiButtonBase& button);
    void OnBackButtonClicked(UiButtonBase& button);
    // Back: an open group returns to the groups, else the screen closes.
    void Back();

    int activeGroup() const { return _activeGroup; }
    // Still making the elements of an opened group (a few per frame).
    bool generating() const { return _build.active; }
    // Where the element list was sent after its group opened (none: stays at the top).
    float elementScrollTarget() const { return _elementScrollTarget; }
    const tween::Tween& elementScroll() const { return _elementScroll; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Build {
        bool active = false;
        int group = 0;
        int next = 0;
        int limit = 0;
        int found = -1;
    };

    // The linked contexts, or the shared ones before the link.
    Contexts& Ctx() const;
    ChallengeDifficulty CurrentDifficulty() const;
    int DivisionSize() const;
    engine::GameObject* Instantiate(const WidgetRef<engine::Transform>& prefab,
                                    const WidgetRef<engine::Transform>& under);
    engine::GameObject* MakeElement(engine::Transform& prefab, GameEntity& challenge);
    void ShowGroups(bool groups);
    void ClearRendered(std::vector<engine::ObjectRef<engine::GameObject>>& rendered);
    void ScrollToTop(const WidgetRef<engine::ScrollRect>& scroll);
    void SetPadding(int bottom);
    void TooltipLast();
    void ContinueBuild();
    void RemoveButtonListeners();

    int _activeGroup = -1;
    tween::Sequence _tooltipSequence;
    tween::Tween _elementScroll;
    float _elementScrollTarget = 1.0f;
    Build _build;
    std::vector<GameEntity*> _challenges;
    bool _listening = false;
};

}  // namespace corvane
