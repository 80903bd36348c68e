/*
 * Runs the loading overlay from link to release. Link resets whatever an earlier use left, reads
 * the request's options from the app context and starts the matching animations, the removal
 * listener and the back-key block. Closing has a single path: the close button merely clears the
 * loading flag, the listener hears of the removal and marks the linked entity destroyed, and the
 * teardown hooks call Stop. Since views are reused, everything Link starts has to be undone in
 * Stop.
 */
#include "ui/modal/AsyncLoadingView.hpp"

#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/IThemeConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/views/PrefabBuilding.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

namespace {

constexpr std::string_view BlockGoBackOperation = "AsyncLoadingView.BlockGoBack";

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

// Stop comes first because a reused view may still hold animations or listeners from its last
// request. The close button is hidden before the request is checked, so it starts hidden on both
// paths and only ScheduleCloseButton brings it back.
void AsyncLoadingView::Link(Contexts& contexts, GameEntity& entity) {
    Stop();
    StavoView::Link(contexts, entity);
    UiImageButton* close = CloseButton.Get(gameObject());
    if (close != nullptr) close->gameObject().SetActive(false);

    AppEntity* request = contexts.app->asyncLoadingEntity();
    if (request == nullptr) {
        // Withdrawn before the overlay arrived: straight back to the pool.
        if (!entity.isDestroyed()) entity.isDestroyed(true);
        return;
    }

    _listener.Create(this).AddAnyAsyncLoadingRemovedListener(static_cast<IAnyAsyncLoadingRemovedListener*>(this));
    if (close != nullptr) close->AddClickListener(this, &AsyncLoadingView::OnCloseButton);
    UpdateLook();
    if (request->isAsyncLoadingFadeIn())
        FadeIn();
    else
        ShowAtOnce();
    if (request->isCancelable()) ScheduleCloseButton();
    // GoBackActionsExtension::RunLast runs just the newest entry, so an empty action at the end of
    // the list swallows the back key and shields the entries below it. The view pointer and the
    // operation name together identify the entry for Stop.
    GoBackActionsExtension::Add(*contexts.app, this, BlockGoBackOperation, [] {});
    _blocksGoBack = true;
}

// Recolours the logo alone; the background colour belongs to ShowAtOnce and FadeIn, so a theme
// change cannot disturb a running background fade.
void AsyncLoadingView::UpdateLook() {
    UiElement* element = GetComponent<UiElement>();
    if (element == nullptr || !element->IsThemeable) return;
    IThemeConfig* theme = element->Theme();
    UiImage* logo = Logo.Get(gameObject());
    if (theme == nullptr || logo == nullptr) return;
    logo->Color(theme->AsyncLoadingOuterColor());
}

// A reused view may have its logo still inactive from a fade that was cut short, so it is switched
// on explicitly.
void AsyncLoadingView::ShowAtOnce() {
    if (UiImage* logo = Logo.Get(gameObject())) logo->gameObject().SetActive(true);
    UiElement* element = GetComponent<UiElement>();
    IThemeConfig* theme = element != nullptr ? element->Theme() : nullptr;
    UiBackground* background = Background.Get(gameObject());
    if (theme != nullptr && background != nullptr) background->Color(theme->AsyncLoadingBackground().Color);
}

// Plays two fades in sequence: the background goes from alpha 0 to its target colour over the
// theme's duration, then the logo is activated at alpha 0 and fades to 1 in LogoFadeDuration.
// Without a theme the target is the background's present colour and the duration is 0.
void AsyncLoadingView::FadeIn() {
    UiImage* logo = Logo.Get(gameObject());
    UiBackground* background = Background.Get(gameObject());
    UiElement* element = GetComponent<UiElement>();
    IThemeConfig* theme = element != nullptr ? element->Theme() : nullptr;
    if (logo != nullptr) logo->gameObject().SetActive(false);
    const engine::Color target =
        theme != nullptr ? theme->AsyncLoadingBackground().Color : (background ? background->Color() : engine::Color());
    const float duration = theme != nullptr ? theme->AsyncLoadingFadeInDuration() : 0.0f;
    if (background != nullptr) background->Color(WithAlpha(target, 0.0f));
    _fadeInTween.Kill();

    // The tween callbacks run in later frames, so they capture references they can test rather
    // than raw pointers, and do nothing once a widget is gone.
    engine::ObjectRef<UiBackground> backgroundRef(background);
    engine::ObjectRef<UiImage> logoRef(logo);
    _fadeInTween = tween::Tweens::NewSequence();
    _fadeInTween.Append(
        tween::Tweens::To([backgroundRef] { return backgroundRef ? backgroundRef->Color() : engine::Color(); },
                          [backgroundRef](engine::Color c) {
                              if (backgroundRef) backgroundRef->Color(c);
                          },
                          target, duration));
    _fadeInTween.AppendCallback([logoRef] {
        if (!logoRef) return;
        logoRef->gameObject().SetActive(true);
        logoRef->Alpha(0.0f);
    });
    _fadeInTween.Append(tween::Tweens::ToAlpha([logoRef] { return logoRef ? logoRef->Color() : engine::Color(); },
                                               [logoRef](engine::Color c) {
                                                   if (logoRef) logoRef->Color(c);
                                               },
                                               1.0f, LogoFadeDuration));
    _fadeInTween.SetUpdate(true).SetLink(this);
}

// With the constants in the header the button stays hidden for 7 seconds, becomes active at alpha
// 0 and is opaque after 8. The end colour's alpha is forced to 1, since a fade killed halfway in
// an earlier use, say at 0.4, would otherwise become the new end value.
void AsyncLoadingView::ScheduleCloseButton() {
    UiImageButton* close = CloseButton.Get(gameObject());
    if (close == nullptr) return;
    UiImage* image = close->Image.Get(close->gameObject());
    if (image == nullptr) return;
    // The colour the button has now is where its fade ends.
    const engine::Color shown = WithAlpha(image->Color(), 1.0f);
    _closeButtonTween.Kill();
    engine::ObjectRef<UiImageButton> closeRef(close);
    engine::ObjectRef<UiImage> imageRef(image);
    _closeButtonTween = tween::Tweens::NewSequence();
    _closeButtonTween.AppendInterval(CloseButtonDelay);
    _closeButtonTween.AppendCallback([this, closeRef, imageRef] {
        if (!closeRef || !imageRef) return;
        closeRef->gameObject().SetActive(true);
        UiElement* element = GetComponent<UiElement>();
        IThemeConfig* theme = element != nullptr ? element->Theme() : nullptr;
        const engine::Color up = theme != nullptr ? theme->UiImageButton().UpColor : imageRef->Color();
        imageRef->Color(WithAlpha(up, 0.0f));
    });
    _closeButtonTween.Append(tween::Tweens::To([imageRef] { return imageRef ? imageRef->Color() : engine::Color(); },
                                               [imageRef](engine::Color c) {
                                                   if (imageRef) imageRef->Color(c);
                                               },
                                               shown, CloseButtonFadeDuration));
    _closeButtonTween.SetUpdate(true).SetLink(this);
}

// Clears the flag and leaves the closing to OnAnyAsyncLoadingRemoved, so a cancel and a finished
// load end the overlay in the same way.
void AsyncLoadingView::OnCloseButton(UiButtonBase& /*button*/) {
    if (_contexts != nullptr) _contexts->app->isAsyncLoading(false);
}

void AsyncLoadingView::OnAnyAsyncLoadingRemoved(AppEntity& /*entity*/) {
    GameEntity* entity = LinkedEntity();
    if (entity != nullptr && !entity->isDestroyed()) entity->isDestroyed(true);
}

void AsyncLoadingView::OnDestroyed(GameEntity& entity) {
    StavoView::OnDestroyed(entity);
    Stop();
}

void AsyncLoadingView::OnDestroy() {
    Stop();
    StavoView::OnDestroy();
}

// May run several times for one link, as Link, OnDestroyed and OnDestroy all call it. Remove
// deletes one matching entry per call, so _blocksGoBack ties it to the single Add made in Link,
// and a repeated Stop removes nothing more.
void AsyncLoadingView::Stop() {
    _listener.Release();
    if (UiImageButton* close = CloseButton.Get(gameObject())) close->RemoveAllClickListeners();
    _closeButtonTween.Kill();
    _fadeInTween.Kill();
    if (_blocksGoBack && _contexts != nullptr)
        GoBackActionsExtension::Remove(*_contexts->app, this, BlockGoBackOperation);
    _blocksGoBack = false;
}

// Builds the object tree and stores the widgets the view works with in its references. Only the
// background and the close button take presses; the logo is taken out of hit testing.
void AsyncLoadingView::BuildPrefab(engine::GameObject& root) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<UiElement>();
    AsyncLoadingView& view = root.AddComponent<AsyncLoadingView>();

    engine::GameObject& background =
        PrefabBuilding::UiChild(root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    background.AddComponent<engine::Image>();
    auto& backgroundImage = background.AddComponent<UiImage>();
    // The overlay sets the background's colour itself (fade in); the element keeps it from restyling.
    background.AddComponent<UiElement>().IsThemeable = false;
    auto& uiBackground = background.AddComponent<UiBackground>();
    uiBackground.Image = &backgroundImage;
    uiBackground.Style = UiBackgroundStyle::AsyncLoadingBackground;
    view.Background = &uiBackground;

    engine::GameObject& logo =
        PrefabBuilding::UiChild(root, "Logo", {0.5f, 0.5f}, {0.5f, 0.5f}, {280.0f, 280.0f}, {0.0f, 0.0f});
    logo.AddComponent<engine::Image>().raycastTarget = false;
    view.Logo = &logo.AddComponent<UiImage>();

    // Anchored to the top right corner: with a centred pivot, a 140 unit button offset by 110
    // keeps 110 - 70 = 40 units of margin on both sides.
    engine::GameObject& close =
        PrefabBuilding::UiChild(root, "CloseButton", {1.0f, 1.0f}, {1.0f, 1.0f}, {140.0f, 140.0f}, {-110.0f, -110.0f});
    close.AddComponent<engine::Image>();
    auto& closeImage = close.AddComponent<UiImage>();
    close.AddComponent<UiElement>();
    auto& button = close.AddComponent<UiImageButton>();
    button.Image = &closeImage;
    view.CloseButton = &button;
    close.SetActive(false);
}

// A prefab already registered under this name is kept, which also makes repeated calls harmless.
void AsyncLoadingView::RegisterPrefab() {
    if (!engine::Addressables::HasPrefab(PrefabName)) engine::Addressables::RegisterUiPrefab(PrefabName, BuildPrefab);
}

}  // namespace corvane
