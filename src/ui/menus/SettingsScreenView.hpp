#pragma once

#include <vector>

#include "events/app/IAnyVibrationEnabledListener.hpp"
#include "events/app/IAnyVibrationEnabledRemovedListener.hpp"
#include "events/audio/IAnyMutedListener.hpp"
#include "events/audio/IAnyMutedRemovedListener.hpp"
#include "tween/Tween.hpp"
#include "ui/listeners/AppListenerEntity.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class RectTransform;
}

namespace corvane {

class AudioEntity;
class IFeatureSettingsView;
class UiLabel;
class UiSwitch;

// The settings screen: sound and vibration switches, the privacy and rating buttons, the app's version and
// one section per feature that brings settings. The buttons only change the flags (Muted, VibrationEnabled);
// the switches follow the flags' events, so a change from anywhere shows. Its rows slide in from the right
// one after the other as the screen shows.
class SettingsScreenView : public engine::Cloneable<SettingsScreenView, ModalUiScreen>,
                           public IModalDelegate,
                           public IAnyMutedListener,
                           public IAnyMutedRemovedListener,
                           public IAnyVibrationEnabledListener,
                           public IAnyVibrationEnabledRemovedListener {
public:
    WidgetRef<UiButtonBase> SoundButton;
    WidgetRef<UiSwitch> SoundSwitch;
    WidgetRef<UiButtonBase> VibrationButton;
    WidgetRef<UiSwitch> VibrationSwitch;
    WidgetRef<UiLabel> AppVersionLabel;
    WidgetRef<UiButtonBase> RateButton;
    WidgetRef<UiButtonBase> GdprButton;
    WidgetRef<engine::RectTransform> SectionContent;

    // A row starts sliding this long after the one above it, and slides for RowDuration.
    static constexpr float RowStagger = 0.03f;
    static constexpr float RowDuration = 0.5f;

    SettingsScreenView() = default;
    SettingsScreenView(const SettingsScreenView& other);
    ~SettingsScreenView() override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity& entity) override;
    void Show(Callback callback = nullptr) override;
    void Hide(Callback callback = nullptr) override;

    void OnAnyMuted(AudioEntity& entity) override;
    void OnAnyMutedRemoved(AudioEntity& entity) override;
    void OnAnyVibrationEnabled(AppEntity& entity) override;
    void OnAnyVibrationEnabledRemoved(AppEntity& entity) override;
    virtual engine::RectTransform* FeatureParentTransform() const;
    void AddListeners() override;
    void RemoveListeners() override;
    // Slides `row` in from the right: its anchors go from x 1 to 0.
    virtual tween::Tween GetShowTween(float duration, engine::RectTransform& row);

protected:
    void OnDestroy() override;

private:
    void OnSoundButton(UiButtonBase& button);
    void OnVibrationButton(UiButtonBase& button);
    void OnRateButton(UiButtonBase& button);
    void OnGdprButton(UiButtonBase& button);
    void SetSwitch(const WidgetRef<UiSwitch>& reference, bool toggled, bool animated);
    void ReleaseListeners();

    std::vector<IFeatureSettingsView*> _featureSettings;
    AudioEntity* _audioListener = nullptr;
    AppListenerEntity _appListener;
};

}  // namespace corvane
