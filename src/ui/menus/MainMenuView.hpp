#pragma once

#include "engine/Math.hpp"
#include "events/Event.hpp"
#include "events/app/IAnyGdprConsentUpdatedListener.hpp"
#include "events/gamestate/IAnyPauseRemovedListener.hpp"
#include "events/gamestate/IAnyStartRoundListener.hpp"
#include "tween/Tween.hpp"
#include "ui/listeners/AppListenerEntity.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace corvane {

class AdService;
class AppEntity;
class GameStateEntity;

// The screen the game opens on and returns to on pause. Play starts the round (or ends the pause), and the
// menu closes itself when either happens. From here the player opens the settings, asks to rate the app,
// follows the social link and, while a privacy consent is refused and ads run, reopens the privacy choices
// through a reminder button that fades in 2 s after each show.
//
// A returning player's first menu of a run appears without its slide, so the game comes up at once; a first
// session always slides. Showing the menu tells the app the game is ready (the splash goes).
class MainMenuView : public engine::Cloneable<MainMenuView, ModalUiScreen>,
                     public IModalDelegate,
                     public IAnyGdprConsentUpdatedListener,
                     public IAnyStartRoundListener,
                     public IAnyPauseRemovedListener {
public:
    WidgetRef<UiButtonBase> PlayButton;
    WidgetRef<UiButtonBase> SettingsButton;
    WidgetRef<UiButtonBase> RateButton;
    WidgetRef<UiButtonBase> InstagramButton;
    WidgetRef<UiButtonBase> GdprReminderButton;
    WidgetRef<engine::RectTransform> GdprReminderButtonTransform;
    WidgetRef<engine::CanvasGroup> GdprReminderButtonCanvasGroup;
    // How far from its resting place the reminder starts its entrance.
    engine::Vector2 _offset{0.0f, 150.0f};

    // The reminder's resting anchored position, taken when the view object is created.
    engine::Vector2 InitialGdprReminderButtonPosition;
    tween::Sequence GdprReminderButtonTween;
    // No menu has been shown yet in this run (the static reset sets it back).
    static bool IsFirstShow;
    static void StaticReload();

    // The pulse of the play button and the reminder's entrance timings.
    static constexpr float PlayPulseScale = 0.95f;
    static constexpr float PlayPulseDuration = 0.6f;
    static constexpr float ReminderDelay = 2.0f;
    static constexpr float ReminderDuration = 2.0f;

    MainMenuView() = default;
    MainMenuView(const MainMenuView& other);
    ~MainMenuView() override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity& entity) override;
    void Show(Callback callback = nullptr) override;
    void Resume(Callback callback = nullptr) override;

    virtual void OnAnyStartRound(GameStateEntity& entity) override;
    virtual void OnAnyGdprConsentUpdated(AppEntity& entity) override;
    // Shows the reminder only with ads enabled and a consent refused, and restarts its entrance.
    virtual void UpdateGdprReminderButton();
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void OnAnyPauseRemoved(GameStateEntity& entity) override;

    // What the play button does: ends the pause when the game is paused, otherwise asks for a round.
    void Play();
    tween::Tween PlayButtonTween() const { return _playButtonTween; }

    // The privacy opt-out popup over the game, given the privacy service (the menus' privacy buttons).
    static void OpenGdprOptOutPopup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayButton(UiButtonBase& button);
    void OnSettingsButton(UiButtonBase& button);
    void OnRateButton(UiButtonBase& button);
    void OnInstagramButton(UiButtonBase& button);
    void OnGdprReminderButton(UiButtonBase& button);
    // Ads were switched on or off: the reminder follows the same rule, without a new entrance.
    void OnAdsDisabledChanged();
    bool ShowsGdprReminder() const;
    void SetReminderInteractable(bool value);
    void Close();
    void ReleaseListeners();

    AppListenerEntity AppStateListener;
    GameStateEntity* _gameStateListener = nullptr;
    tween::Tween _playButtonTween;
    AdService* _adService = nullptr;
    events::Connection _adsDisabledConnection;
};

}  // namespace corvane
