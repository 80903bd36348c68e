/*
 * Keeps the settings screen in step with the app's flags and runs the rows' entrance. Link creates
 * listener entities for the audio and app flags and sets both switches; a press then changes only
 * a flag, and the event that follows comes back through the OnAny methods to move the switch. Show
 * has the features build their sections before it collects the rows, so that rows they add to the
 * list slide in too, and Hide ends the sections again. Unlink, OnDestroyed and OnDestroy each
 * release the listener entities.
 */
#include "ui/menus/SettingsScreenView.hpp"

#include <utility>

#include "app/CorvaneService.hpp"
#include "app/features/FeatureService.hpp"
#include "app/features/IFeature.hpp"
#include "app/features/IFeatureSettingsView.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/types/NotificationFeedback.hpp"
#include "services/rating/AppRating.hpp"
#include "services/tracking/UiTrackingExtension.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiSwitch.hpp"

namespace corvane {

namespace {

void Track(std::string_view button, std::optional<std::string_view> value = std::nullopt) {
    if (ITracking* tracking = CorvaneService::Instance().GetTracking())
        UiTrackingExtension::TrackButtonClicked(*tracking, button, value);
}

}  // namespace

// Copies the widget references only. Listener entities and feature sections stay with the source:
// with a shared _audioListener both views would destroy the same entity.
SettingsScreenView::SettingsScreenView(const SettingsScreenView& other)
    : Cloneable(other),
      SoundButton(other.SoundButton),
      SoundSwitch(other.SoundSwitch),
      VibrationButton(other.VibrationButton),
      VibrationSwitch(other.VibrationSwitch),
      AppVersionLabel(other.AppVersionLabel),
      RateButton(other.RateButton),
      GdprButton(other.GdprButton),
      SectionContent(other.SectionContent) {}

SettingsScreenView::~SettingsScreenView() = default;

engine::RectTransform* SettingsScreenView::FeatureParentTransform() const { return SectionContent.Get(gameObject()); }

void SettingsScreenView::SetSwitch(const WidgetRef<UiSwitch>& reference, bool toggled, bool animated) {
    if (UiSwitch* uiSwitch = reference.Get(gameObject())) uiSwitch->SetIsToggled(toggled, animated);
}

void SettingsScreenView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    // A second Link without an Unlink would otherwise lose track of the first audio listener
    // entity and leave it registered.
    ReleaseListeners();
    _audioListener = ListenerContextExtension::CreateListenerEntity(*contexts.audio, this);
    _audioListener->AddAnyMutedListener(this);
    _audioListener->AddAnyMutedRemovedListener(this);
    AppEntity& app = _appListener.Create(this);
    app.AddAnyVibrationEnabledListener(this);
    app.AddAnyVibrationEnabledRemovedListener(this);
    // The events only tell of later changes, so the present state is read here, without animation.
    // The sound switch shows the opposite of its flag: muted means off.
    SetSwitch(SoundSwitch, !contexts.audio->isMuted(), false);
    SetSwitch(VibrationSwitch, contexts.app->isVibrationEnabled(), false);
    if (UiButtonBase* gdpr = GdprButton.Get(gameObject())) gdpr->gameObject().SetActive(true);
    if (UiLabel* version = AppVersionLabel.Get(gameObject())) version->Text(engine::Application::version());
}

// Setting and clearing a flag arrive as two separate events. Mute is inverted for its switch,
// vibration is not.
void SettingsScreenView::OnAnyMuted(AudioEntity& /*entity*/) { SetSwitch(SoundSwitch, false, true); }
void SettingsScreenView::OnAnyMutedRemoved(AudioEntity& /*entity*/) { SetSwitch(SoundSwitch, true, true); }
void SettingsScreenView::OnAnyVibrationEnabled(AppEntity& /*entity*/) { SetSwitch(VibrationSwitch, true, true); }
void SettingsScreenView::OnAnyVibrationEnabledRemoved(AppEntity& /*entity*/) {
    SetSwitch(VibrationSwitch, false, true);
}

tween::Tween SettingsScreenView::GetShowTween(float duration, engine::RectTransform& row) {
    // The reference turns false once the row is destroyed, so a tween still running then does
    // nothing. At x 0.5 a row with its pivot on the left starts at the middle of the list.
    engine::ObjectRef<engine::RectTransform> rect(&row);
    return tween::Tweens::Virtual(1.0f, 0.0f, duration, [rect](float x) {
        if (!rect) return;
        rect->SetAnchorMin({x, 1.0f});
        rect->SetAnchorMax({x, 1.0f});
    });
}

void SettingsScreenView::Show(Callback callback) {
    ModalUiScreen::Show(std::move(callback));
    engine::RectTransform* content = SectionContent.Get(gameObject());
    if (FeatureService::Instance != nullptr)
        for (IFeature* feature : FeatureService::Instance->GetFeatures())
            if (IFeatureSettingsView* section = feature->InstantiateSettingsSection(content)) {
                section->Init(Contexts::sharedInstance());
                _featureSettings.push_back(section);
            }
    corvane::UiScreen* screen = UiScreen();
    // Without a list or screen there is just no slide; the sections above are already set up, and
    // Hide still ends them.
    if (content == nullptr || screen == nullptr) return;

    tween::Sequence& sequence = screen->ShowSequence();
    std::vector<engine::ObjectRef<engine::RectTransform>> rows;
    for (int i = 0; i < content->childCount(); ++i) {
        auto* row = dynamic_cast<engine::RectTransform*>(content->GetChild(i));
        if (row == nullptr) continue;
        // Counting by rows.size() instead of i leaves no gap in the stagger for skipped children.
        // The fifth row starts at 4 * 0.03 = 0.12 s and ends at 0.62 s. OutBack runs past its
        // target, so a row goes slightly too far left before it settles.
        sequence.Insert(static_cast<float>(rows.size()) * RowStagger,
                        GetShowTween(RowDuration, *row).SetEase(tween::Ease::OutBack));
        rows.emplace_back(row);
    }
    engine::ObjectRef<engine::RectTransform> contentRef(content);
    // Lays the rows out once, then holds the layout still and puts every row beyond the right edge at its
    // height: from here on the rows move by their anchors only.
    sequence.InsertCallback(0.0f, [contentRef, rows = std::move(rows)] {
        if (!contentRef) return;
        engine::Canvas::ForceUpdateCanvases();
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRef);
        if (auto* layout = contentRef->GetComponent<engine::VerticalLayoutGroup>()) {
            // An earlier Show leaves the group disabled, so its two passes are called directly to
            // place the rows whether it is enabled or not.
            layout->SetLayoutHorizontal();
            layout->SetLayoutVertical();
            // An enabled group would set the rows' anchors and positions again at its next pass
            // and undo the slide.
            layout->SetEnabled(false);
        }
        for (const auto& row : rows) {
            if (!row) continue;
            row->SetAnchorMin({1.0f, 1.0f});
            row->SetAnchorMax({1.0f, 1.0f});
            // The y from the layout stays valid because the anchors remain at the top; x 0 leaves
            // the sideways movement to the anchors.
            row->SetAnchoredPosition({0.0f, row->anchoredPosition().y});
        }
    });
    sequence.AppendCallback([contentRef] {
        if (!contentRef) return;
        if (auto* layout = contentRef->GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(false);
    });
}

void SettingsScreenView::Hide(Callback callback) {
    ModalUiScreen::Hide(std::move(callback));
    // Deinit runs before the features are told to drop their sections, and the list is emptied in
    // between, so no pointer to a dropped section is left for the next Show.
    for (IFeatureSettingsView* section : _featureSettings) section->Deinit();
    _featureSettings.clear();
    if (FeatureService::Instance != nullptr)
        for (IFeature* feature : FeatureService::Instance->GetFeatures()) feature->OnDestroySettingsSection();
}

void SettingsScreenView::AddListeners() {
    const engine::GameObject& root = gameObject();
    if (UiButtonBase* b = SoundButton.Get(root)) b->AddClickListener(this, &SettingsScreenView::OnSoundButton);
    if (UiButtonBase* b = VibrationButton.Get(root)) b->AddClickListener(this, &SettingsScreenView::OnVibrationButton);
    if (UiButtonBase* b = RateButton.Get(root)) b->AddClickListener(this, &SettingsScreenView::OnRateButton);
    if (UiButtonBase* b = GdprButton.Get(root)) b->AddClickListener(this, &SettingsScreenView::OnGdprButton);
}

// Mirrors AddListeners pair by pair: a button added there needs its line here too, or its clicks
// keep reaching this view.
void SettingsScreenView::RemoveListeners() {
    const engine::GameObject& root = gameObject();
    if (UiButtonBase* b = SoundButton.Get(root)) b->RemoveClickListener(this, &SettingsScreenView::OnSoundButton);
    if (UiButtonBase* b = VibrationButton.Get(root))
        b->RemoveClickListener(this, &SettingsScreenView::OnVibrationButton);
    if (UiButtonBase* b = RateButton.Get(root)) b->RemoveClickListener(this, &SettingsScreenView::OnRateButton);
    if (UiButtonBase* b = GdprButton.Get(root)) b->RemoveClickListener(this, &SettingsScreenView::OnGdprButton);
}

void SettingsScreenView::OnSoundButton(UiButtonBase& /*button*/) {
    AudioContext& audio = *Contexts::sharedInstance().audio;
    audio.isMuted(!audio.isMuted());
    // Read after the flip, so the value sent is the new state: going from unmuted to muted sends
    // "off".
    Track("sound", audio.isMuted() ? "off" : "on");
}

void SettingsScreenView::OnVibrationButton(UiButtonBase& /*button*/) {
    AppContext& app = *Contexts::sharedInstance().app;
    app.isVibrationEnabled(!app.isVibrationEnabled());
    const bool enabled = app.isVibrationEnabled();
    Track("vibration", enabled ? "on" : "off");
    // The device confirms the setting with a vibration.
    if (enabled) app.CreateEntity()->AddTapticNotificationFeedback(NotificationFeedback::Success);
}

void SettingsScreenView::OnRateButton(UiButtonBase& /*button*/) {
    Track("appstore_rating");
    AppRating::RateUserInitiated("settings_menu");
}

void SettingsScreenView::OnGdprButton(UiButtonBase& /*button*/) {
    Track("gdpr");
    MainMenuView::OpenGdprOptOutPopup();
}

void SettingsScreenView::ReleaseListeners() {
    // The field is cleared before the entity is destroyed, so a nested or repeated call finds null
    // and can't destroy it twice.
    if (_audioListener != nullptr) {
        AudioEntity* listener = _audioListener;
        _audioListener = nullptr;
        ListenerContextExtension::DestroyListenerEntity(*listener, this);
    }
    _appListener.Release();
}

void SettingsScreenView::OnDestroyed(GameEntity& entity) {
    ModalUiScreen::OnDestroyed(entity);
    ReleaseListeners();
}

void SettingsScreenView::Unlink() {
    // The listeners go first, so no flag event reaches this view while the base unlinks it.
    ReleaseListeners();
    ModalUiScreen::Unlink();
}

void SettingsScreenView::OnDestroy() {
    ReleaseListeners();
    ModalUiScreen::OnDestroy();
}

}  // namespace corvane
