/*
 * Drives the grouped challenges screen, which switches between a list of groups and the challenges
 * of one group. A difficulty change or the back action leads to the group list, which gives way to
 * a short preview for beginners or to a lock for Hard challenges. Opening a group starts a build
 * that Update carries on over several frames. `_activeGroup` is -1 outside a group and otherwise
 * the index of its first challenge; the back action depends on it. Starting another list stops a
 * running build and the scroll animation, since both work on shared state.
 */
#include "puzzle/challenges/GroupChallengeUiView.hpp"

#include <algorithm>
#include <string>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/challenges/ChallengeList.hpp"
#include "puzzle/challenges/ChallengeStarter.hpp"
#include "puzzle/challenges/ChallengeTexts.hpp"
#include "puzzle/challenges/ChallengeUiView.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

namespace {

constexpr float TooltipSeconds = 2.0f;

// Completed and Unavailable are left out: this picks the entry that an opened group scrolls to.
bool Playable(ChallengeState state) {
    return state == ChallengeState::Available || state == ChallengeState::Failed || state == ChallengeState::Unlocked;
}

}  // namespace

// Only the widget references are copied. Rendered entries, the running build, tweens and the
// listening flag belong to one instance, and a clone attaches its own listeners in Link.
GroupChallengeUiView::GroupChallengeUiView(const GroupChallengeUiView& other)
    : Cloneable(other),
      BackButton(other.BackButton),
      StoreButton(other.StoreButton),
      BuyElement(other.BuyElement),
      LockedElement(other.LockedElement),
      UnlockedElement(other.UnlockedElement),
      DoneElement(other.DoneElement),
      FakeElement(other.FakeElement),
      ChallengeElementMoves(other.ChallengeElementMoves),
      ChallengeElementTime(other.ChallengeElementTime),
      ChallengeElementMovesAndTime(other.ChallengeElementMovesAndTime),
      Parent(other.Parent),
      ParentElements(other.ParentElements),
      ScrollGroups(other.ScrollGroups),
      ScrollElemets(other.ScrollElemets),
      ChallengeContentGrid(other.ChallengeContentGrid),
      GroupElement(other.GroupElement),
      ChallengeElement(other.ChallengeElement),
      HardLock(other.HardLock),
      TabArea(other.TabArea),
      ChallengeTitle(other.ChallengeTitle),
      LifeContainer(other.LifeContainer),
      Tooltip(other.Tooltip) {}

void GroupChallengeUiView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    entity.AddAnyCurrentChallengeDifficultyListener(static_cast<IAnyCurrentChallengeDifficultyListener*>(this));
    // Linking again must not add the button listeners twice; RemoveButtonListeners resets the
    // flag.
    if (!_listening) {
        _listening = true;
        if (UiButtonBase* back = BackButton.Get(gameObject()))
            back->AddClickListener(this, &GroupChallengeUiView::OnBackButtonClicked);
        if (UiButtonBase* store = StoreButton.Get(gameObject()))
            store->AddClickListener(this, &GroupChallengeUiView::Store);
    }
    // The back key does what the back button does (an open group first returns to the groups).
    GoBackActionsExtension::RemoveAll(*contexts.app, this);
    // The action is stored in the app context and not in the screen, so it holds a weak reference
    // and does nothing once the screen is gone.
    engine::ObjectRef<GroupChallengeUiView> self(this);
    GoBackActionsExtension::Add(*contexts.app, this, "Back", [self] {
        if (GroupChallengeUiView* screen = self.get()) screen->Back();
    });
    InitializeTabAreaAndTitle();
    const IChallengeConfig* config = ChallengeList::Config(contexts);
    if (engine::Transform* lives = LifeContainer.Get(gameObject()))
        lives->gameObject().SetActive(config != nullptr && config->LivesEnabled());
    if (ChallengeTooltipView* tooltip = Tooltip.Get(gameObject())) tooltip->gameObject().SetActive(false);
    GameContext& game = *contexts.game;
    // The difficulty may have been set before this screen began to listen, so the first list is
    // drawn here without waiting for a change.
    if (game.hasCurrentChallengeDifficulty()) {
        _activeGroup = -1;
        GenerateChallengeGroups(game.currentChallengeDifficulty().Value);
    }
}

void GroupChallengeUiView::OnAnyCurrentChallengeDifficulty(GameEntity&, const ChallengeDifficulty& value) {
    // An open group is left on a change of difficulty, because its index refers to the list of the
    // previous one.
    _activeGroup = -1;
    GenerateChallengeGroups(value);
}

// Tabs and title exclude each other: the tabs show when Hard challenges are enabled, the plain
// title otherwise or without a configuration.
void GroupChallengeUiView::InitializeTabAreaAndTitle() {
    const IChallengeConfig* config = ChallengeList::Config(Ctx());
    const bool tabs = config != nullptr && config->HardChallengesEnabled();
    if (engine::Transform* area = TabArea.Get(gameObject())) area->gameObject().SetActive(tabs);
    if (engine::Transform* title = ChallengeTitle.Get(gameObject())) title->gameObject().SetActive(!tabs);
}

// With a needed count of 10, nine completed Normal challenges keep Hard locked and the tenth opens
// it. Without a configuration the count is 0 and nothing is locked.
bool GroupChallengeUiView::IsHardChallengeLocked(ChallengeDifficulty difficulty, int completedNormal) {
    const IChallengeConfig* config = ChallengeList::Config(Ctx());
    const int needed = config != nullptr ? config->HardChallengeUnlockLevel() : 0;
    return difficulty == ChallengeDifficulty::Hard && completedNormal < needed;
}

// A missing or unknown type gives null, as does an unassigned prefab; ContinueBuild logs it and
// goes on with the next challenge.
engine::Transform* GroupChallengeUiView::GetChallengeElementPrefab(GameEntity& challenge) {
    const std::string type = challenge.hasChallengeType() ? challenge.challengeType().Value : std::string();
    if (type == "Moves") return ChallengeElementMoves.Get(gameObject());
    if (type == "Time") return ChallengeElementTime.Get(gameObject());
    if (type == "MovesAndTime") return ChallengeElementMovesAndTime.Get(gameObject());
    return nullptr;
}

int GroupChallengeUiView::GetCompletedNormalChallengesCount() { return ChallengeList::CompletedNormal(*Ctx().game); }

// Uses the shared contexts as long as the screen is not linked to any.
Contexts& GroupChallengeUiView::Ctx() const { return contexts() != nullptr ? *contexts() : Contexts::sharedInstance(); }

ChallengeDifficulty GroupChallengeUiView::CurrentDifficulty() const {
    GameContext& game = *Ctx().game;
    return game.hasCurrentChallengeDifficulty() ? game.currentChallengeDifficulty().Value : ChallengeDifficulty::Normal;
}

int GroupChallengeUiView::DivisionSize() const {
    const IChallengeConfig* config = ChallengeList::Config(Ctx());
    // The settings refuse sizes below 1; a missing configuration lists everything in one group.
    return config != nullptr ? std::max(1, config->ChallengeDivisionSize()) : 1000;
}

void GroupChallengeUiView::ShowGroups(bool groups) {
    if (engine::Transform* elements = ChallengeElement.Get(gameObject())) elements->gameObject().SetActive(!groups);
    if (engine::Transform* list = GroupElement.Get(gameObject())) list->gameObject().SetActive(groups);
}

// The references are weak, so entries destroyed elsewhere in the meantime are passed over.
void GroupChallengeUiView::ClearRendered(std::vector<engine::ObjectRef<engine::GameObject>>& rendered) {
    for (const engine::ObjectRef<engine::GameObject>& object : rendered)
        if (engine::GameObject* made = object.get()) {
            // Gone from the lists at once (a layout or a lookup by name in this frame must not see it).
            made->SetActive(false);
            engine::Object::Destroy(made);
        }
    rendered.clear();
}

// Gives null when either the prefab or the parent is not assigned, so callers test the result. The
// copy is switched on explicitly, which lets the original stay inactive.
engine::GameObject* GroupChallengeUiView::Instantiate(const WidgetRef<engine::Transform>& prefab,
                                                      const WidgetRef<engine::Transform>& under) {
    engine::Transform* original = prefab.Get(gameObject());
    engine::Transform* parent = under.Get(gameObject());
    if (original == nullptr || parent == nullptr) return nullptr;
    engine::GameObject* made = engine::GameObject::Instantiate(original->gameObject(), parent);
    made->SetActive(true);
    return made;
}

void GroupChallengeUiView::ScrollToTop(const WidgetRef<engine::ScrollRect>& scroll) {
    engine::ScrollRect* rect = scroll.Get(gameObject());
    if (rect == nullptr) return;
    engine::RectTransform* content = rect->content();
    const engine::RectTransform* view = rect->viewport();
    if (content == nullptr || view == nullptr) return;
    // The grid sizes the content in its layout pass: the position is taken from the size it is about to have
    // (with the size of the entries just removed, the content would be placed below the view).
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    if (content->rect().height <= view->rect().height) {
        // A content that fits hangs from the view's top, not from its low edge as the plain list would put it.
        content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
        return;
    }
    // 1 is the top of the content and 0 its bottom.
    rect->SetVerticalNormalizedPosition(1.0f);
}

void GroupChallengeUiView::SetPadding(int bottom) {
    if (engine::GridLayoutGroup* grid = ChallengeContentGrid.Get(gameObject())) grid->padding = {30, 0, 20, bottom};
}

// Later siblings are drawn over earlier ones, so this runs after the new entries are in place.
void GroupChallengeUiView::TooltipLast() {
    if (ChallengeTooltipView* tooltip = Tooltip.Get(gameObject())) tooltip->transform().SetAsLastSibling();
}

// Ends in one of three pictures: the preview, the Hard lock or the list of groups. The callers set
// `_activeGroup` to -1 beforehand.
void GroupChallengeUiView::GenerateChallengeGroups(ChallengeDifficulty difficulty) {
    Contexts& contexts = Ctx();
    GameContext& game = *contexts.game;
    const IChallengeConfig* config = ChallengeList::Config(contexts);
    const int completed = GetCompletedNormalChallengesCount();
    // With a preview of 3 levels, 2 completed challenges still show the preview and the third
    // brings the groups.
    if (difficulty == ChallengeDifficulty::Normal && config != nullptr && completed < config->PreviewLevels()) {
        GenerateLowLevelElements();
        return;
    }
    // Otherwise Update would go on adding entries to the hidden list, reading `_challenges` while
    // it is filled anew below.
    _build.active = false;
    _elementScroll.Kill();
    game.hasChallengeGroupUsedButton(false);
    ShowGroups(true);
    ClearRendered(RenderedGroups);
    engine::Transform* lock = HardLock.Get(gameObject());
    // The old groups are already cleared at this point, so the lock stands alone with its
    // progress.
    if (IsHardChallengeLocked(difficulty, completed)) {
        if (lock != nullptr) {
            lock->gameObject().SetActive(true);
            if (auto* progress = lock->gameObject().GetComponentInChildren<ChallengeProgressView>(true))
                progress->Setup(contexts);
        }
        return;
    }
    if (lock != nullptr) lock->gameObject().SetActive(false);

    ChallengeList::OfDifficulty(game, difficulty, _challenges);
    const int count = static_cast<int>(_challenges.size());
    const int size = DivisionSize();
    const int active = ChallengeList::ActiveIndex(_challenges);
    // Integer division gives the group that holds the active challenge: index 23 with groups of 10
    // is group 2, the third. Without an active challenge the -1 matches no group.
    const int target = active >= 0 ? active / size : -1;
    for (int first = 0, g = 0; first < count; first += size, ++g) {
        // The last group may be shorter: 25 challenges in tens give 0 to 9, 10 to 19 and 20 to 24.
        const int end = std::min(count, first + size);
        int done = 0;
        bool started = false;
        bool notification = false;
        for (int i = first; i < end; ++i) {
            const GameEntity& challenge = *_challenges[static_cast<std::size_t>(i)];
            const ChallengeState state = ChallengeList::StateOf(challenge);
            if (state == ChallengeState::Completed) ++done;
            // One challenge that is not Unavailable is enough to open the whole group.
            if (state != ChallengeState::Unavailable) started = true;
            // The group is flagged when something in it can be done now: an Unlocked or Failed
            // challenge can be played, while an Available one must also be affordable. A missing
            // cost counts as 0.
            if (state == ChallengeState::Unlocked || state == ChallengeState::Failed ||
                (state == ChallengeState::Available &&
                 ChallengesService::IsChallengeAffordable(
                     challenge.hasChallengeCosts() ? challenge.challengeCosts().Value : 0)))
                notification = true;
        }
        // Compared with the group's real length and not the division size, so a short last group
        // can be done too.
        const WidgetRef<engine::Transform>& prefab =
            !started ? LockedElement : (done == end - first ? DoneElement : UnlockedElement);
        if (engine::GameObject* entry = Instantiate(prefab, Parent)) {
            entry->SetName("Group" + std::to_string(g + 1));
            // Players count from 1. For indices 10 to 19, `first` is 10 and `end` is 20, which
            // gives "11" and "20"; `end` needs no correction because it lies one past the last
            // index.
            const std::string text =
                ChallengeTexts::Format(contexts, "Challenge.GroupVariant.GroupLabel",
                                       {{"${first}", std::to_string(first + 1)}, {"${second}", std::to_string(end)}});
            if (auto* view = entry->GetComponent<IGroupView>())
                view->SetData(this, first, text, done, end - first, notification);
            RenderedGroups.emplace_back(entry);
        }
        // The buy entry comes directly after the group with the active challenge, so it is added
        // inside the loop and not after it.
        if (g == target)
            if (engine::GameObject* buy = Instantiate(BuyElement, Parent)) RenderedGroups.emplace_back(buy);
    }
    ScrollToTop(ScrollGroups);
}

// `group` is the index of the group's first challenge, not its place in the list: with groups of
// 10, the third group is 20.
void GroupChallengeUiView::ClickGroup(int group) { GenerateChallengeElements(group); }

// Shared by the full build and the preview. The new entry is recorded in `RenderedElements`, which
// is how the next list finds and removes it.
engine::GameObject* GroupChallengeUiView::MakeElement(engine::Transform& prefab, GameEntity& challenge) {
    engine::Transform* parent = ParentElements.Get(gameObject());
    if (parent == nullptr) return nullptr;
    engine::GameObject* made = engine::GameObject::Instantiate(prefab.gameObject(), parent);
    made->SetName("Challenge" + std::to_string(challenge.challengeLevel().Value + 1));
    made->SetActive(true);
    if (auto* element = made->GetComponent<ChallengeUiView>()) {
        // The entry's callback can outlast the screen, so it holds a weak reference.
        engine::ObjectRef<GroupChallengeUiView> self(this);
        element->OnShowTooltip = [self](engine::Transform& at, const std::string& text) {
            if (GroupChallengeUiView* screen = self.get()) screen->ShowTooltip(at, text);
        };
        element->Setup(Ctx(), challenge);
    }
    RenderedElements.emplace_back(made);
    return made;
}

void GroupChallengeUiView::GenerateChallengeElements(int groupNum) {
    ScrollToTop(ScrollElemets);
    _elementScroll.Kill();
    _elementScrollTarget = 1.0f;
    Ctx().game->hasChallengeGroupUsedButton(false);
    // From here on the back action returns to the groups and no longer closes the screen.
    _activeGroup = groupNum;
    ShowGroups(false);
    ClearRendered(RenderedElements);
    // The build reads this list over several frames, so whoever fills it again has to stop or
    // restart the build first.
    ChallengeList::OfDifficulty(*Ctx().game, CurrentDifficulty(), _challenges);
    // The build starts at the group's first index and stops before the limit: group 20 of 25
    // challenges with a size of 10 runs from 20 to 24. The final -1 means that no playable
    // challenge has been found yet.
    _build =
        Build{true, groupNum, groupNum, std::min(static_cast<int>(_challenges.size()), groupNum + DivisionSize()), -1};
    ContinueBuild();
}

void GroupChallengeUiView::Update() {
    if (_build.active) ContinueBuild();
}

// Resumes at `build.next` and leaves after a batch when entries remain; Update calls it again in
// the next frame. Everything below the loop runs once, after the last entry.
void GroupChallengeUiView::ContinueBuild() {
    Build& build = _build;
    while (build.next < build.limit) {
        // Advanced before any skip, so a challenge without an entry is not tried again.
        const int i = build.next++;
        GameEntity* challenge = _challenges[static_cast<std::size_t>(i)];
        // The pointers were collected when the build began, perhaps frames ago, and an entity may
        // have been disabled since.
        if (!challenge->isEnabled()) continue;
        engine::Transform* prefab = GetChallengeElementPrefab(*challenge);
        if (prefab == nullptr) {
            engine::Console::LogWarning(
                "No Element for " + (challenge->hasChallengeType() ? challenge->challengeType().Value : std::string()) +
                " assigned");
        } else {
            MakeElement(*prefab, *challenge);
            // Keeps the first playable entry as an offset within the group: index 23 in group 20
            // is stored as 3.
            if (build.found < 0 && Playable(ChallengeList::StateOf(*challenge))) build.found = i - build.group;
        }
        // The rest follows at the next frame.
        if ((i + 1) % ElementsPerFrame == 0 && build.next < build.limit) return;
    }
    build.active = false;
    // The padding is set before scrolling, because ScrollToTop lays out the content and takes its
    // size from that.
    SetPadding(0);
    ScrollToTop(ScrollElemets);
    TooltipLast();
    if (build.found < 0 || build.limit <= build.group) return;
    // Places the first playable entry by its share of the group: offset 5 of 10 gives 1 - 0.5 +
    // 0.01 = 0.51. Offset 0 would give 1.01 and is capped at 1.
    const float target =
        std::min(1.0f, 1.0f - static_cast<float>(build.found) / static_cast<float>(build.limit - build.group) + 0.01f);
    // So close to the top there is nothing to animate; the list already stands there.
    if (target >= 0.99f) return;
    _elementScrollTarget = target;
    engine::ScrollRect* scroll = ScrollElemets.Get(gameObject());
    if (scroll == nullptr) return;
    // The animation lasts a second and the list may be destroyed within it. The getter then
    // reports 1 and the setter does nothing.
    engine::ObjectRef<engine::ScrollRect> rect(scroll);
    _elementScroll = tween::Tweens::To([rect] { return rect ? rect->verticalNormalizedPosition() : 1.0f; },
                                       [rect](float value) {
                                           if (engine::ScrollRect* alive = rect.get())
                                               alive->SetVerticalNormalizedPosition(value);
                                       },
                                       target, 1.0f);
}

void GroupChallengeUiView::GenerateLowLevelElements() {
    Contexts& contexts = Ctx();
    ScrollToTop(ScrollElemets);
    _build.active = false;
    _elementScroll.Kill();
    _elementScrollTarget = 1.0f;
    contexts.game->hasChallengeGroupUsedButton(false);
    ShowGroups(false);
    ClearRendered(RenderedElements);
    ChallengeList::OfDifficulty(*contexts.game, CurrentDifficulty(), _challenges);
    const IChallengeConfig* config = ChallengeList::Config(contexts);
    const int preview = config != nullptr ? config->PreviewLevels() : 0;
    // There may be fewer challenges than the preview asks for.
    const int shown = std::min(preview, static_cast<int>(_challenges.size()));
    for (int i = 0; i < shown; ++i) {
        GameEntity& challenge = *_challenges[static_cast<std::size_t>(i)];
        const std::string type = challenge.hasChallengeType() ? challenge.challengeType().Value : std::string();
        // Only these two types have an entry in the preview; others are passed over without the
        // warning that ContinueBuild logs.
        engine::Transform* prefab = type == "Moves"  ? ChallengeElementMoves.Get(gameObject())
                                    : type == "Time" ? ChallengeElementTime.Get(gameObject())
                                                     : nullptr;
        if (prefab != nullptr) MakeElement(*prefab, challenge);
    }
    if (engine::GameObject* fake = Instantiate(FakeElement, ParentElements)) {
        if (auto* view = fake->GetComponent<FakeChallengeView>())
            view->SetProgress(GetCompletedNormalChallengesCount());
        // Recorded with the real entries, so that the next list clears it along with them.
        RenderedElements.emplace_back(fake);
    }
    SetPadding(600);
    ScrollToTop(ScrollElemets);
    TooltipLast();
}

void GroupChallengeUiView::ShowTooltip(engine::Transform& at, const std::string& text) {
    // The timer of the previous tooltip must go first. With one shown at 0 s and the next at 1.5
    // s, the old timer would hide the new text at 2 s, not at 3.5 s.
    _tooltipSequence.Kill();
    ChallengeTooltipView* tooltip = Tooltip.Get(gameObject());
    if (tooltip == nullptr) return;
    tooltip->SetText(text);
    tooltip->transform().SetPosition(at.position());
    tooltip->gameObject().SetActive(true);
    // The tooltip can be destroyed before its time is up, so the callback checks that it still
    // exists.
    engine::ObjectRef<ChallengeTooltipView> shown(tooltip);
    _tooltipSequence = tween::Tweens::NewSequence();
    _tooltipSequence.AppendInterval(TooltipSeconds).AppendCallback([shown] {
        if (ChallengeTooltipView* alive = shown.get()) alive->gameObject().SetActive(false);
    });
}

void GroupChallengeUiView::Store(UiButtonBase&) { ChallengeStarter::OpenLifeStore(Ctx()); }

void GroupChallengeUiView::OnBackButtonClicked(UiButtonBase&) { Back(); }

// Goes back one level at a time: from an open group to the groups, and from there out of the
// screen.
void GroupChallengeUiView::Back() {
    if (_activeGroup == -1) {
        // Closing only marks the linked entity as destroyed. An entity already marked is left
        // alone, so pressing twice does no harm.
        if (GameEntity* own = LinkedEntity(); own != nullptr && !own->isDestroyed()) own->isDestroyed(true);
        return;
    }
    _activeGroup = -1;
    GenerateChallengeGroups(CurrentDifficulty());
}

// Reached from both OnDestroyed and OnDestroy. The flag lets the button part run once, while
// removing the back actions may be repeated.
void GroupChallengeUiView::RemoveButtonListeners() {
    GoBackActionsExtension::RemoveAll(*Ctx().app, this);
    if (!_listening) return;
    _listening = false;
    // During teardown a button can be destroyed before the screen, so it has to be alive before
    // its listener is removed.
    if (UiButtonBase* back = BackButton.Get(gameObject()); back != nullptr && back->IsAlive())
        back->RemoveClickListener(this, &GroupChallengeUiView::OnBackButtonClicked);
    if (UiButtonBase* store = StoreButton.Get(gameObject()); store != nullptr && store->IsAlive())
        store->RemoveClickListener(this, &GroupChallengeUiView::Store);
}

void GroupChallengeUiView::OnDestroyed(GameEntity& entity) {
    _tooltipSequence.Kill();
    _elementScroll.Kill();
    // The object may still receive an Update after its entity has gone, and an unfinished build
    // would then go on making entries.
    _build.active = false;
    RemoveButtonListeners();
    ModalUiScreen::OnDestroyed(entity);
}

// The engine can destroy the object without the entity's event coming first, so tweens and
// listeners are released here as well.
void GroupChallengeUiView::OnDestroy() {
    _tooltipSequence.Kill();
    _elementScroll.Kill();
    RemoveButtonListeners();
    ModalUiScreen::OnDestroy();
}

}  // namespace corvane
