#pragma once

#include "events/app/IAnyAsyncLoadingRemovedListener.hpp"
#include "tween/Tween.hpp"
#include "ui/listeners/AppListenerEntity.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class UiElement;

// The full-screen loading overlay, shown while the App context's AsyncLoading flag is set: a themed background
// with the logo, shown at once or faded in (AsyncLoadingFadeIn), and for a Cancelable request a close button
// that fades in after a while and clears the flag. While it is up the back key does nothing. When the flag
// goes, the overlay marks its entity Destroyed and waits in its pool for the next request.
//
// An overlay linked after the flag was already cleared (the request was withdrawn in the frame it was made)
// goes back to its pool at once, without fading, close button or back-key block.
class AsyncLoadingView : public engine::Cloneable<AsyncLoadingView, StavoView>,
                         public IUiElementDelegate,
                         public IAnyAsyncLoadingRemovedListener {
public:
    static constexpr const char* PrefabName = "AsyncLoading";
    // Seconds before the close button of a cancelable overlay appears, and of its fade.
    static constexpr float CloseButtonDelay = 7.0f;
    static constexpr float CloseButtonFadeDuration = 1.0f;
    // Seconds of the logo's fade after the background's.
    static constexpr float LogoFadeDuration = 0.5f;

    WidgetRef<UiImage> Logo;
    WidgetRef<UiImageButton> CloseButton;
    WidgetRef<UiBackground> Background;

    AsyncLoadingView() = default;
    AsyncLoadingView(const AsyncLoadingView& other)
        : Cloneable(other), Logo(other.Logo), CloseButton(other.CloseButton), Background(other.Background) {}

    void OnEnabledChanged(bool) override { UpdateLook(); }
    void OnParentEnabledChanged(bool) override { UpdateLook(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateLook(); }
    void OnAnyAsyncLoadingRemoved(AppEntity& entity) override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    void OnCloseButton(UiButtonBase& button);

    // The overlay asset: the background over the whole screen (it takes the presses meant for what is under
    // it), the logo in the middle and the close button at the top right.
    static void BuildPrefab(engine::GameObject& root);
    static void RegisterPrefab();

protected:
    void OnDestroy() override;

private:
    void UpdateLook();
    void ShowAtOnce();
    void FadeIn();
    void ScheduleCloseButton();
    // Ends what the link started: listener, close-button listener, animations and the back-key block.
    void Stop();

    tween::Sequence _closeButtonTween;
    tween::Sequence _fadeInTween;
    AppListenerEntity _listener;
    bool _blocksGoBack = false;
};

}  // namespace corvane
