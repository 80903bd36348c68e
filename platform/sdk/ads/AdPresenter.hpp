#pragma once

#include <memory>
#include <string>

#include "async/CompletionSource.hpp"
#include "async/Task.hpp"
#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace sdk {

// How the ad SDK stand-ins present a full-screen ad. In a window: an overlay above every canvas with the
// format and placement, a countdown bar and a close button ("AdCloseButton"); the ad ends when its time has
// run (watched) or when the person closes it early (not watched). Headless: the ad ends by itself after its
// time on the unscaled clock, watched.
class AdPresenter : public engine::Cloneable<AdPresenter, engine::Behaviour> {
public:
    static constexpr const char* CloseButtonName = "AdCloseButton";

    // Whether presentations are drawn (set by the program when it opens a window).
    static void SetWindowed(bool windowed);
    static bool IsWindowed();
    // Completes with true when watched to the end.
    static async::Task<bool> Present(const std::string& format, const std::string& placement, double seconds);
    // The overlay on screen, or null.
    static AdPresenter* Current();

    AdPresenter() = default;
    AdPresenter(const AdPresenter& other) : Cloneable(other) {}

    // Ends the presentation: watched or closed early.
    void Finish(bool watched);
    double Remaining() const { return _seconds - _elapsed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static engine::GameObject& Build(AdPresenter*& presenter, const std::string& text);

    double _seconds = 0.0;
    double _elapsed = 0.0;
    engine::RectTransform* _bar = nullptr;
    std::shared_ptr<async::CompletionSource<bool>> _done;
};

// The overlay's close button.
class AdCloseButton : public engine::Cloneable<AdCloseButton, engine::Behaviour>, public engine::IPointerClickHandler {
public:
    AdPresenter* Presenter = nullptr;
    AdCloseButton() = default;
    AdCloseButton(const AdCloseButton& other) : Cloneable(other) {}
    void OnPointerClick(engine::PointerEventData&) override {
        if (Presenter) Presenter->Finish(false);
    }
};

}  // namespace sdk
