/*
 * Runs the main menu as a view linked to a game entity. Link subscribes to consent, ad and game
 * state changes and starts the play button's pulse; Show and Resume restart the reminder button's
 * entrance. The buttons mostly write to the contexts or create other screens, and the menu learns
 * of a started round or an ended pause through its listeners, which mark the linked entity as
 * destroyed. Subscriptions are dropped in one shared method that every teardown path calls.
 */
#include "ui/menus/MainMenuView.hpp"

#include <utility>

#include "app/CorvaneService.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/consent/GdprService.hpp"
#include "services/rating/AppRating.hpp"
#include "services/standins/AdService.hpp"
#include "services/tracking/UiTrackingExtension.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/modal/UiScreen.hpp"

namespace corvane {

bool MainMenuView::IsFirstShow = true;

void MainMenuView::StaticReload() { IsFirstShow = true; }

// Copies the widget references and the offset only. Listeners, tweens, the ad service pointer and
// the resting position start at their defaults, so a copy never holds another view's
// subscriptions; it gets these in Awake and Link.
MainMenuView::MainMenuView(const MainMenuView& other)
    : Cloneable(other),
      PlayButton(other.PlayButton),
      SettingsButton(other.SettingsButton),
      RateButton(other.RateButton),
      InstagramButton(other.InstagramButton),
      GdprReminderButton(other.GdprReminderButton),
      GdprReminderButtonTransform(other.GdprReminderButtonTransform),
      GdprReminderButtonCanvasGroup(other.GdprReminderButtonCanvasGroup),
      _offset(other._offset) {}

MainMenuView::~MainMenuView() = default;

void MainMenuView::Awake() {
    engine::StaticReset::Register("MainMenuView", [] { StaticReload(); });
    // Read before the first entrance moves the button. Taken later, the position could include the
    // offset, and the reminder would come to rest in the wrong place.
    if (engine::RectTransform* rect = GdprReminderButtonTransform.Get(gameObject()))
        InitialGdprReminderButtonPosition = rect->anchoredPosition();
    ModalUiScreen::Awake();
}

void MainMenuView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    // Linking again must not lose the earlier game state listener: its raw pointer is overwritten
    // below, and nothing else would destroy that entity.
    ReleaseListeners();
    AppStateListener.Create(this).AddAnyGdprConsentUpdatedListener(this);
    _adService = &AdService::Instance();
    _adsDisabledConnection = _adService->AdsDisabledChanged.Subscribe(this, &MainMenuView::OnAdsDisabledChanged);
    _gameStateListener = ListenerContextExtension::CreateListenerEntity(*contexts.gameState, this);
    _gameStateListener->AddAnyStartRoundListener(this);
    _gameStateListener->AddAnyPauseRemovedListener(this);
    _playButtonTween.Kill();
    if (UiButtonBase* play = PlayButton.Get(gameObject())) {
        engine::Transform& transform = play->transform();
        // The pulse starts small and grows: 0.95 to 1.0 in 0.6 s, then back in another 0.6 s, so a
        // full beat takes 1.2 s. It repeats without end until killed or its link ends.
        transform.SetLocalScale(engine::Vector3::one() * PlayPulseScale);
        _playButtonTween = tween::DOScale(transform, 1.0f, PlayPulseDuration)
                               .SetLoops(-1, tween::LoopType::Yoyo)
                               .SetEase(tween::Ease::InOutSine)
                               .SetLink(this);
    }
}

void MainMenuView::Show(Callback callback) {
    if (UiButtonBase* instagram = InstagramButton.Get(gameObject())) {
        ConfigContext& config = *Contexts::sharedInstance().config;
        const IAppConfig* app = config.hasAppConfig() ? config.app() : nullptr;
        // Without an app config the button is hidden, just as when the config turns it off.
        instagram->gameObject().SetActive(app != nullptr && app->EnableInstagramButton());
    }
    ModalUiScreen::Show(std::move(callback));
    UpdateGdprReminderButton();
    // In a first session the condition fails before the assignment, so the flag stays true.
    // Otherwise the first Show clears it and jumps the show sequence to its end, and later shows
    // play it normally.
    if (IsFirstShow && !CorvaneService::Instance().IsFirstSession()) {
        IsFirstShow = false;
        if (corvane::UiScreen* screen = UiScreen()) screen->ShowSequence().Complete(true);
    }
    Contexts::sharedInstance().app->isGameReady(true);
}

// Restarts the reminder's entrance like Show, but leaves the Instagram button and the game-ready
// flag as they are.
void MainMenuView::Resume(Callback callback) {
    ModalUiScreen::Resume(std::move(callback));
    UpdateGdprReminderButton();
}

bool MainMenuView::ShowsGdprReminder() const {
    // The service pointer is null before Link and after the listeners are released, so the shared
    // instance answers then.
    const bool adsDisabled = _adService != nullptr ? _adService->AdsDisabled() : AdService::Instance().AdsDisabled();
    if (adsDisabled) return false;
    const IGdprService& gdpr = GdprService::Instance();
    // One refusal is enough: advertising at OptOut shows the reminder whatever the analytics
    // status is. Any status other than OptOut does not count as refused.
    return gdpr.GdprAdvertising() == GdprStatus::OptOut || gdpr.GdprAnalytics() == GdprStatus::OptOut;
}

void MainMenuView::SetReminderInteractable(bool value) {
    if (UiButtonBase* button = GdprReminderButton.Get(gameObject())) button->IsInteractable = value;
    if (engine::CanvasGroup* group = GdprReminderButtonCanvasGroup.Get(gameObject())) group->interactable = value;
}

void MainMenuView::UpdateGdprReminderButton() {
    UiButtonBase* button = GdprReminderButton.Get(gameObject());
    // Only visibility depends on the rule. The entrance below runs even for a hidden button, so if
    // OnAdsDisabledChanged shows it later, it appears at whatever point the entrance has reached.
    if (button != nullptr) button->gameObject().SetActive(ShowsGdprReminder());
    // Killed before the values are reset; a running sequence would go on writing its own position
    // and alpha over them.
    GdprReminderButtonTween.Kill();
    engine::RectTransform* rect = GdprReminderButtonTransform.Get(gameObject());
    engine::CanvasGroup* group = GdprReminderButtonCanvasGroup.Get(gameObject());
    // With a resting position of (0, 40) and the default offset, the button starts at (0, 190) and
    // moves down by 150.
    if (rect != nullptr) rect->SetAnchoredPosition(InitialGdprReminderButtonPosition + _offset);
    if (group != nullptr) group->SetAlpha(0.0f);
    SetReminderInteractable(false);

    // The tween callbacks hold checked references instead of raw pointers, so a widget that is
    // missing or destroyed meanwhile is skipped.
    engine::ObjectRef<engine::RectTransform> rectRef(rect);
    engine::ObjectRef<engine::CanvasGroup> groupRef(group);
    GdprReminderButtonTween = tween::Tweens::NewSequence();
    GdprReminderButtonTween.Insert(ReminderDelay,
                                   tween::Tweens::To([groupRef] { return groupRef ? groupRef->alpha() : 0.0f; },
                                                     [groupRef](float alpha) {
                                                         if (groupRef) groupRef->SetAlpha(alpha);
                                                     },
                                                     1.0f, ReminderDuration));
    // Starts at the same 2 s mark as the fade, so both run side by side and finish 4 s after the
    // restart.
    GdprReminderButtonTween.Insert(
        ReminderDelay,
        tween::Tweens::To([rectRef] { return rectRef ? rectRef->anchoredPosition() : engine::Vector2(); },
                          [rectRef](engine::Vector2 position) {
                              if (rectRef) rectRef->SetAnchoredPosition(position);
                          },
                          InitialGdprReminderButtonPosition, ReminderDuration));
    engine::ObjectRef<MainMenuView> self(this);
    // The button accepts clicks as soon as the fade begins, not when it ends; during the delay it
    // is invisible and must not react.
    GdprReminderButtonTween.InsertCallback(ReminderDelay, [self] {
        if (self) self->SetReminderInteractable(true);
    });
    GdprReminderButtonTween.SetLink(this);
}

void MainMenuView::OnAdsDisabledChanged() {
    if (UiButtonBase* button = GdprReminderButton.Get(gameObject()))
        button->gameObject().SetActive(ShowsGdprReminder());
}

void MainMenuView::OnAnyGdprConsentUpdated(AppEntity& /*entity*/) { UpdateGdprReminderButton(); }

void MainMenuView::OnAnyStartRound(GameStateEntity& /*entity*/) { Close(); }

void MainMenuView::OnAnyPauseRemoved(GameStateEntity& /*entity*/) { Close(); }

void MainMenuView::Close() {
    GameEntity* linked = LinkedEntity();
    // Only marks the entity and does not remove the view here. The checks make a second call
    // harmless, for instance when a pause removal and a round start both arrive.
    if (linked != nullptr && linked->isEnabled() && !linked->isDestroyed()) linked->isDestroyed(true);
}

// Each click listener added here needs its counterpart in RemoveListeners with the same target and
// method.
void MainMenuView::AddListeners() {
    const engine::GameObject& root = gameObject();
    if (UiButtonBase* b = PlayButton.Get(root)) b->AddClickListener(this, &MainMenuView::OnPlayButton);
    if (UiButtonBase* b = SettingsButton.Get(root)) b->AddClickListener(this, &MainMenuView::OnSettingsButton);
    if (UiButtonBase* b = RateButton.Get(root)) b->AddClickListener(this, &MainMenuView::OnRateButton);
    if (UiButtonBase* b = InstagramButton.Get(root)) b->AddClickListener(this, &MainMenuView::OnInstagramButton);
    if (UiButtonBase* b = GdprReminderButton.Get(root)) b->AddClickListener(this, &MainMenuView::OnGdprReminderButton);
}

void MainMenuView::RemoveListeners() {
    const engine::GameObject& root = gameObject();
    if (UiButtonBase* b = PlayButton.Get(root)) b->RemoveClickListener(this, &MainMenuView::OnPlayButton);
    if (UiButtonBase* b = SettingsButton.Get(root)) b->RemoveClickListener(this, &MainMenuView::OnSettingsButton);
    if (UiButtonBase* b = RateButton.Get(root)) b->RemoveClickListener(this, &MainMenuView::OnRateButton);
    if (UiButtonBase* b = InstagramButton.Get(root)) b->RemoveClickListener(this, &MainMenuView::OnInstagramButton);
    if (UiButtonBase* b = GdprReminderButton.Get(root))
        b->RemoveClickListener(this, &MainMenuView::OnGdprReminderButton);
}

void MainMenuView::OnPlayButton(UiButtonBase& /*button*/) { Play(); }

// Changes only the game state. The menu is not closed here but by OnAnyPauseRemoved or
// OnAnyStartRound.
void MainMenuView::Play() {
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    if (state.isPause())
        state.isPause(false);
    else
        state.isStartRound(true);
}

void MainMenuView::OnSettingsButton(UiButtonBase& /*button*/) {
    Contexts& contexts = Contexts::sharedInstance();
    ViewGameContextExtension::CreateGameScreen(*contexts.game,
                                               &Assets::GetCatalogCollection(contexts)->Settings.SettingsScreenRef);
}

void MainMenuView::OnRateButton(UiButtonBase& /*button*/) { AppRating::RateUserInitiated("main_menu"); }

void MainMenuView::OnInstagramButton(UiButtonBase& /*button*/) {
    // The click is tracked first, so it is counted even when no localization is available and no
    // link opens.
    if (ITracking* tracking = CorvaneService::Instance().GetTracking())
        UiTrackingExtension::TrackButtonClicked(*tracking, "instagram");
    AppEntity* app = Contexts::sharedInstance().app->localizationEntity();
    if (app == nullptr || !app->localization().value) return;
    // Only web, mail and store addresses leave the program; the application refuses any other.
    engine::Application::OpenURL(app->localization().value->LinksInstagram());
}

void MainMenuView::OnGdprReminderButton(UiButtonBase& /*button*/) { OpenGdprOptOutPopup(); }

void MainMenuView::OpenGdprOptOutPopup() {
    Contexts& contexts = Contexts::sharedInstance();
    GameEntity* popup = ViewGameContextExtension::CreateGamePopup(
        *contexts.game, &Assets::GetCatalogCollection(contexts)->Gdpr.GdprOptOutPopupRef);
    // The popup's data is added after creation, and only when an entity was returned.
    if (popup != nullptr) popup->AddGdprOptOutData(&GdprService::Instance());
}

// May run several times for one view, since Link, Unlink, OnDestroyed and OnDestroy all call it:
// each part is cleared once released, so a repeat does nothing more.
void MainMenuView::ReleaseListeners() {
    AppStateListener.Release();
    if (_gameStateListener != nullptr) {
        GameStateEntity* listener = _gameStateListener;
        // Cleared before the entity is destroyed, so a nested call cannot destroy it twice.
        _gameStateListener = nullptr;
        ListenerContextExtension::DestroyListenerEntity(*listener, this);
    }
    if (_adService != nullptr) _adService->AdsDisabledChanged.Unsubscribe(_adsDisabledConnection);
    _adService = nullptr;
}

void MainMenuView::OnDestroyed(GameEntity& entity) {
    ModalUiScreen::OnDestroyed(entity);
    ReleaseListeners();
    // The pulse loops forever and would not end by itself.
    _playButtonTween.Kill();
    GdprReminderButtonTween.Kill();
}

void MainMenuView::Unlink() {
    // Listeners go before the base class unlinks, so no event reaches a menu that has lost its
    // entity.
    ReleaseListeners();
    ModalUiScreen::Unlink();
}

void MainMenuView::OnDestroy() {
    // Covers a view object destroyed without a prior Unlink: the listeners hold a pointer to this
    // view and must not outlast it.
    ReleaseListeners();
    ModalUiScreen::OnDestroy();
}

}  // namespace corvane
