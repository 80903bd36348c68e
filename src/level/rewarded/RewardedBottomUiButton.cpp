/*
 * Takes a bottom-bar button from press to reward: a click reaches OnPressed, ShowVideo asks for
 * the video, and the answer ends either in Grant or in a fresh UpdateVisible. Between request and
 * answer _videoPending drops presses and keeps the button disabled, while _board tells the answer
 * whether a new level has started meanwhile. Start creates the listener entity that feeds the
 * level events, and ReleaseListener takes it down.
 */
#include "level/rewarded/RewardedBottomUiButton.hpp"

#include "engine/Object.hpp"
#include "level/rewarded/LevelRewardedVideo.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

Contexts& RewardedBottomUiButton::contexts() const {
    return _contexts != nullptr ? *_contexts : Contexts::sharedInstance();
}

void RewardedBottomUiButton::Start() {
    // A repeated Start would otherwise lose the pointer to the earlier entity and leave it
    // registered.
    ReleaseListener();
    GameEntity* listener = ListenerContextExtension::CreateListenerEntity(*contexts().game, this);
    listener->AddAnyCurrentLevelListener(this);
    listener->AddAnyLevelFailedListener(this);
    AddListeners(*listener);
    _gameListener = listener;
    // A button given its widget after it was enabled (one added at run time) listens from here.
    ListenToClicks();
    UpdateVisible();
}

void RewardedBottomUiButton::OnEnable() { ListenToClicks(); }

void RewardedBottomUiButton::ListenToClicks() {
    if (UiBottomUiButton* button = Button()) {
        // Start and OnEnable both come here; removing first keeps one click from calling OnClick
        // twice.
        button->RemoveClickListener(this, &RewardedBottomUiButton::OnClick);
        button->AddClickListener(this, &RewardedBottomUiButton::OnClick);
    }
}

void RewardedBottomUiButton::OnDisable() {
    if (UiBottomUiButton* button = Button()) button->RemoveAllClickListeners();
}

void RewardedBottomUiButton::OnDestroy() { ReleaseListener(); }

void RewardedBottomUiButton::ReleaseListener() {
    GameEntity* listener = _gameListener;
    if (listener == nullptr) return;
    // Cleared before the teardown, so a second call returns at the null check.
    _gameListener = nullptr;
    if (listener->hasAnyCurrentLevelListener()) listener->RemoveAnyCurrentLevelListener(this, true);
    if (listener->hasAnyLevelFailedListener()) listener->RemoveAnyLevelFailedListener(this, true);
    RemoveListeners(*listener);
    ListenerContextExtension::DestroyListenerEntity(*listener, this);
}

void RewardedBottomUiButton::UpdateVisible() { SetEnabled(!_videoPending && CanUse()); }

void RewardedBottomUiButton::OnAnyCurrentLevel(GameEntity& /*entity*/, int32_t /*value*/) {
    // A video asked for on board 4 and answered once this has made it 5 fails the comparison in
    // ShowVideo.
    ++_board;
    UpdateVisible();
}

void RewardedBottomUiButton::OnAnyLevelFailed(GameEntity& /*entity*/) { UpdateVisible(); }

void RewardedBottomUiButton::OnClick(UiBottomUiButton& /*button*/) {
    if (_videoPending) return;
    OnPressed();
}

void RewardedBottomUiButton::ShowVideo(const char* placement) {
    SetEnabled(false);
    // Set before Show, because an answer arriving during that call would have its reset
    // overwritten.
    _videoPending = true;
    const uint64_t board = _board;
    engine::ObjectRef<RewardedBottomUiButton> self(this);
    // The answer finds the button again only while it exists; it grants only on the board it was asked on.
    const auto answer = [self, board](bool watched) {
        RewardedBottomUiButton* view = self.get();
        if (view == nullptr) return;
        view->_videoPending = false;
        GameContext& game = *view->contexts().game;
        const bool current = view->_board == board && !game.isLevelComplete() && !game.isLevelFailed();
        if (watched && current) {
            view->Grant();
            return;
        }
        view->UpdateVisible();
    };
    // The last callback carries no result, so it is passed on as an unwatched video.
    LevelRewardedVideo::Show(AdCallParameters(Feature, placement), answer, [answer] { answer(false); });
}

}  // namespace corvane
