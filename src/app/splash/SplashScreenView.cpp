/*
 * Drives the splash screen from component events in the app context. The first activation
 * registers this view for three of them. A progress event then puts the mean over the whole
 * progress group on the slider, a blocker change hides or shows the screen's object, and the
 * game-ready event destroys it.
 */
#include "app/splash/SplashScreenView.hpp"

#include <cmath>

#include "app/splash/ProgressSlider.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppMatcher.hpp"

namespace corvane {

void SplashScreenView::OnEnable() {
    // The listeners are registered the first time the splash screen becomes active; later hide/show cycles
    // keep them.
    if (_context == nullptr) Init();
}

void SplashScreenView::Init() {
    _context = Contexts::sharedInstance().app.get();
    _progressGroup = &_context->GetGroup(AppMatcher::Progress());
    _listener = ListenerContextExtension::CreateListenerEntity(*_context, this);
    _listener->AddAnyProgressListener(static_cast<IAnyProgressListener*>(this));
    _listener->AddAnyGameReadyListener(static_cast<IAnyGameReadyListener*>(this));
    _listener->AddAnySplashScreenBlockersListener(static_cast<IAnySplashScreenBlockersListener*>(this));
    // Shows the progress that already exists, so the slider does not wait for the next event.
    ShowCurrentProgress();
}

void SplashScreenView::OnDestroy() {
    // The listener is still null when the object was never enabled.
    if (_listener != nullptr) {
        ListenerContextExtension::DestroyListenerEntity(*_listener, this);
        _listener = nullptr;
    }
}

void SplashScreenView::OnAnyProgress(AppEntity& /*entity*/, float /*value*/) { ShowCurrentProgress(); }

void SplashScreenView::ShowCurrentProgress() {
    float sum = 0.0f;
    const auto& entities = _progressGroup->GetEntities();
    for (AppEntity* entity : entities) sum += entity->progress().Value;
    // Values 0.5 and 1.0 give 0.75; an empty group gives 0 instead of 0/0, which would be NaN.
    UpdateProgress(entities.empty() ? 0.0f : sum / static_cast<float>(entities.size()));
}

void SplashScreenView::UpdateProgress(float progress) {
    if (std::isnan(progress) || Slider == nullptr) return;
    Slider->SetValue(progress);
}

void SplashScreenView::OnAnyGameReady(AppEntity& /*entity*/) { engine::Object::Destroy(&gameObject()); }

void SplashScreenView::OnAnySplashScreenBlockers(
    AppEntity& /*entity*/, const std::shared_ptr<std::set<SplashScreenBlockerReason>>& /*value*/) {
    // Reads the context, not the event's value: a missing component, a null set and an empty set
    // each count as unblocked.
    bool blocked = false;
    if (_context->hasSplashScreenBlockers()) {
        const auto& blockers = _context->splashScreenBlockers().Value;
        blocked = blockers != nullptr && !blockers->empty();
    }
    gameObject().SetActive(!blocked);
}

}  // namespace corvane
