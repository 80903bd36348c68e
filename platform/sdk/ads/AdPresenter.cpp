#include "sdk/ads/AdPresenter.hpp"

#include <algorithm>

#include "async/Waits.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace sdk {

namespace {
struct State {
    bool windowed = false;
    AdPresenter* current = nullptr;
};
State& TheState() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticReset::Register("sdk.AdPresenter", [] { TheState() = State{}; });
    }
    return state;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 min, engine::Vector2 max) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    return *child;
}

void Label(engine::GameObject& object, const std::string& content, float size) {
    auto& text = object.AddComponent<engine::Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::white());
    text.raycastTarget = false;
}
}  // namespace

void AdPresenter::SetWindowed(bool windowed) { TheState().windowed = windowed; }
bool AdPresenter::IsWindowed() { return TheState().windowed; }
AdPresenter* AdPresenter::Current() { return TheState().current; }

engine::GameObject& AdPresenter::Build(AdPresenter*& presenter, const std::string& text) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("AdOverlay");
    auto& canvas = root->AddComponent<engine::Canvas>();
    canvas.sortingOrder = 30000;  // above every canvas of the game
    canvas.overrideSorting = true;
    canvas.UpdateRect();
    root->AddComponent<engine::GraphicRaycaster>();
    // The backdrop takes every press: the game below is out of reach while the ad is up.
    engine::GameObject& backdrop = Child(*root, "AdBackdrop", {0, 0}, {1, 1});
    backdrop.AddComponent<engine::Image>().SetColor({0.05f, 0.05f, 0.08f, 0.96f});
    Label(Child(*root, "AdLabel", {0.05f, 0.45f}, {0.95f, 0.6f}), text, 64.0f);
    engine::GameObject& track = Child(*root, "AdCountdown", {0.1f, 0.38f}, {0.9f, 0.41f});
    track.AddComponent<engine::Image>().SetColor({0.3f, 0.3f, 0.35f, 1.0f});
    engine::GameObject& bar = Child(track, "AdCountdownBar", {0, 0}, {1, 1});
    bar.AddComponent<engine::Image>().SetColor({0.95f, 0.75f, 0.2f, 1.0f});
    engine::GameObject& close = Child(*root, CloseButtonName, {0.78f, 0.9f}, {0.96f, 0.97f});
    close.AddComponent<engine::Image>().SetColor({0.8f, 0.2f, 0.2f, 1.0f});
    Label(Child(close, "Label", {0, 0}, {1, 1}), "Close", 48.0f);
    presenter = &root->AddComponent<AdPresenter>();
    presenter->_bar = static_cast<engine::RectTransform*>(&bar.transform());
    close.AddComponent<AdCloseButton>().Presenter = presenter;
    return *root;
}

async::Task<bool> AdPresenter::Present(const std::string& format, const std::string& placement, double seconds) {
    if (!IsWindowed()) {
        co_await async::Delay(seconds);
        co_return true;
    }
    if (AdPresenter* shown = Current()) shown->Finish(false);
    AdPresenter* presenter = nullptr;
    Build(presenter, format + (placement.empty() ? "" : "\n" + placement));
    presenter->_seconds = seconds;
    presenter->_done = std::make_shared<async::CompletionSource<bool>>();
    auto done = presenter->_done;
    TheState().current = presenter;
    co_return co_await done->Task();
}

void AdPresenter::Update() {
    _elapsed += engine::Time::unscaledDeltaTime();
    const float left = static_cast<float>(std::clamp(Remaining() / std::max(_seconds, 1e-6), 0.0, 1.0));
    if (_bar) _bar->SetAnchors({0.0f, 0.0f}, {left, 1.0f});
    if (_elapsed >= _seconds) Finish(true);
}

void AdPresenter::Finish(bool watched) {
    auto done = std::move(_done);
    if (TheState().current == this) TheState().current = nullptr;
    engine::Object::Destroy(&gameObject());
    if (done) done->TrySetResult(watched);
}

void AdPresenter::OnDestroy() {
    if (TheState().current == this) TheState().current = nullptr;
    if (auto done = std::move(_done)) done->TrySetResult(false);
}

}  // namespace sdk
