/*
 * Builds and runs a plain list of challenges, and the button that opens the challenges screen.
 * Each rebuild throws the rows away and makes new ones from the entities' current states, so no
 * row has to follow a change by itself. A press does no unlocking or starting of its own: it sets
 * a flag or creates a request entity and leaves the decision to the game's systems. The opening
 * button keeps its notification dot up to date from wallet changes.
 */
#include "puzzle/challenges/ChallengesScreen.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Sprite.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/challenges/ChallengeScreens.hpp"
#include "services/backend/BackendService.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/ModalService.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiNotification.hpp"

namespace corvane {

namespace {

// While no localization is loaded the key itself is returned, so a row shows for example
// "Challenge.Screen.Failed.Banner" and not a blank.
std::string Text(Contexts& contexts, const char* key) {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return key;
    return app.localization().value->Item(key);
}

// Unavailable gives an empty string; Rebuild does not ask for it, because that row's text needs
// the unlock level.
const char* StateKey(ChallengeState state) {
    switch (state) {
    case ChallengeState::Available: return "Challenge.Screen.Available.Label";
    case ChallengeState::Unlocked: return "Challenge.Screen.Unlocked.Button";
    case ChallengeState::Failed: return "Challenge.Screen.Failed.Banner";
    case ChallengeState::Completed: return "Challenge.Screen.Completed.Label";
    case ChallengeState::Unavailable: break;
    }
    return "";
}

}  // namespace

void ChallengesScreen::BuildPrefab(engine::GameObject& root) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        // Anchors at opposite corners with a zero size delta make the root fill its parent at any
        // size.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<UiElement>();
    root.AddComponent<ChallengesScreen>();
    auto& screen = root.AddComponent<corvane::UiScreen>();
    engine::GameObject& background = MenuPrefabs::Stretched(root, "Background");
    background.AddComponent<engine::Image>().raycastTarget = false;
    background.AddComponent<UiImage>();
    background.AddComponent<UiElement>();
    background.AddComponent<UiBackground>().Style = UiBackgroundStyle::Background;
    engine::GameObject& title = MenuPrefabs::UiChild(root, "Title", {900.0f, 140.0f}, {0.0f, 760.0f});
    MenuPrefabs::Label(title, "Challenge.Screen.Header", 96.0f);
    // The empty container for the rows. Rebuild finds it by this name, and without it the screen
    // shows no rows.
    MenuPrefabs::UiChild(root, ListName, {900.0f, 1300.0f}, {0.0f, -40.0f});
    screen.BackButton = &MenuPrefabs::BackButton(root, {-430.0f, 860.0f});
}

void ChallengesScreen::Show(Callback callback) {
    // The rows are made before the base class shows the screen, so it opens with current states.
    Rebuild();
    ModalUiScreen::Show(std::move(callback));
}

void ChallengesScreen::Rebuild() {
    // The old rows go first and the pointers to them are dropped in the same step, so `rows()`
    // does not hand out destroyed objects even when the list is not found below.
    for (engine::GameObject* row : _rows) engine::Object::Destroy(row);
    _rows.clear();
    Contexts& contexts = Contexts::sharedInstance();
    engine::Transform* list = transform().Find(ListName);
    if (list == nullptr) return;
    GameContext& game = *contexts.game;
    const int count = game.hasChallengeCount() ? game.challengeCount().Value : 0;
    for (int n = 0; n < count; ++n) {
        GameEntity* challenge = game.GetEntityWithChallengeLevel(n, ChallengeDifficulty::Normal);
        // A skipped challenge leaves its slot empty, since the position comes from the number and
        // not from the count of rows made.
        if (challenge == nullptr || !challenge->hasChallengeState()) continue;
        const std::string name = "Challenge" + std::to_string(n + 1);
        // Rows step down by 140 units, the row height plus a gap of 10: number 0 sits at y 600,
        // number 1 at 460, number 2 at 320.
        engine::GameObject& row = MenuPrefabs::UiChild(list->gameObject(), name.c_str(), {900.0f, RowHeight},
                                                       {0.0f, 600.0f - static_cast<float>(n) * (RowHeight + 10.0f)});
        _rows.push_back(&row);
        const ChallengeState state = challenge->challengeState().Value;
        engine::GameObject& label = MenuPrefabs::UiChild(row, "Label", {520.0f, RowHeight}, {-190.0f, 0.0f});
        UiLabel& text = MenuPrefabs::Label(label, "", 48.0f);
        // The line is put together here from translated parts, so it is not a localization key
        // itself.
        text.IsLocalizable = false;
        std::string line = "Challenge " + std::to_string(n + 1);
        if (state == ChallengeState::Unavailable) {
            AppContext& app = *contexts.app;
            const std::string level = std::to_string(challenge->challengeUnlockLevel().Value);
            line += ": " + (app.hasLocalization() && app.localization().value
                                ? app.localization().value->ChallengeScreenButtonUnavailable(level)
                                : "Unlocks at level " + level);
        } else {
            line += ": " + Text(contexts, StateKey(state));
        }
        text.SetText(line);
        // An Unavailable challenge has its label only, with nothing to press.
        if (state == ChallengeState::Unavailable) continue;
        const bool unlock = state == ChallengeState::Available;
        UiButton& button =
            MenuPrefabs::TextButton(row, unlock ? "UnlockButton" : "PlayButton",
                                    unlock ? "Challenge.GroupVariant.Unlock" : "Challenge.GroupVariant.Play",
                                    {320.0f, RowHeight - 20.0f}, {280.0f, 0.0f});
        // Replaces the button's plain text by the same text with the price behind it: a
        // translation "Unlock" and a cost of 50 give "Unlock 50".
        if (unlock)
            if (UiLabel* buttonLabel = button.Label.Get(button.gameObject())) {
                buttonLabel->IsLocalizable = false;
                buttonLabel->SetText(Text(contexts, "Challenge.GroupVariant.Unlock") + " " +
                                     std::to_string(challenge->challengeCosts().Value));
            }
        // The listener holds a weak reference and the number, not the entity, so Press looks the
        // challenge up again and acts on its state at the time of the click.
        engine::ObjectRef<ChallengesScreen> self(this);
        button.AddClickListener([self, n](UiButtonBase&) {
            if (ChallengesScreen* screen = self.get()) screen->Press(n);
        });
    }
}

void ChallengesScreen::Press(int number) {
    GameContext& game = *Contexts::sharedInstance().game;
    GameEntity* challenge = game.GetEntityWithChallengeLevel(number, ChallengeDifficulty::Normal);
    if (challenge == nullptr || !challenge->hasChallengeState()) return;
    if (challenge->challengeState().Value == ChallengeState::Available) {
        // Only a request: the state is still Available when this line returns, which is why the
        // rows are not rebuilt here.
        challenge->isChallengeUnlock(true);
        // The unlock is decided in the next system pass; the rows follow it.
        engine::ObjectRef<ChallengesScreen> self(this);
        // If the unlock was refused, the rebuild draws the same Unlock row again. The weak
        // reference covers a screen closed within the delay.
        tween::Tweens::DelayedCall(
            0.05f,
            [self] {
                if (ChallengesScreen* screen = self.get()) screen->Rebuild();
            },
            true);
        return;
    }
    // Such a row has no button, but Press is public and can be called with any number.
    if (challenge->challengeState().Value == ChallengeState::Unavailable) return;
    if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllScreens();
    // Starting is asked for through a new entity carrying the number, which counts from 0 while
    // the labels count from 1.
    game.CreateEntity()->AddStartChallenge(number);
}

void OpenChallengesButton::Awake() {
    // A second Awake would otherwise overwrite the first connection, which could then no longer be
    // removed.
    if (_subscribed) return;
    _subscribed = true;
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        _balance = wallet->OnBalanceChanged().Subscribe(this, &OpenChallengesButton::OnBalanceChanged);
}

void OpenChallengesButton::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        wallet->OnBalanceChanged().Unsubscribe(_balance);
}

// The click listener lives from enable to disable, the balance subscription from Awake to
// OnDestroy. The dot is checked here as well because a challenge's state can change without any
// change of balance.
void OpenChallengesButton::OnEnable() {
    if (auto* button = GetComponent<UiButtonBase>()) button->AddClickListener(this, &OpenChallengesButton::Open);
    UpdateNotification();
}

void OpenChallengesButton::OnDisable() {
    if (auto* button = GetComponent<UiButtonBase>()) button->RemoveClickListener(this, &OpenChallengesButton::Open);
}

void OpenChallengesButton::UpdateNotification() {
    if (UiNotification* dot = Notification.Get(gameObject()))
        dot->Toggle(ChallengesService::AnyChallengeAffordable(Contexts::sharedInstance()));
}

// The new balance is not used; the service is asked again whether any challenge is affordable.
void OpenChallengesButton::OnBalanceChanged(const std::string& id, int32_t) {
    if (id == "GC") UpdateNotification();
}

void OpenChallengesButton::Open(UiButtonBase&) { OpenChallenges(); }

void OpenChallengesButton::OpenChallenges() {
    Contexts& contexts = Contexts::sharedInstance();
    // Set before the screen opens, so that it starts on the Normal challenges whatever difficulty
    // was current before.
    contexts.game->ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
    ChallengeScreens::OpenChallengesScreen(contexts);
}

}  // namespace corvane
