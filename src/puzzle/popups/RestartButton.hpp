#pragma once

#include <functional>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiButtonBase;

// The framework's retry button: while the level is neither complete nor failed, a press counts the retry,
// ends the attempt with "retry", reports it, shows the "level_retry" interstitial and then runs
// OnInterstitialComplete (when set) and starts the current level again. A press while its interstitial runs
// does nothing.
class RestartButton : public engine::Cloneable<RestartButton, engine::Behaviour> {
public:
    RestartButton() = default;
    RestartButton(const RestartButton& other)
        : Cloneable(other), Button(other.Button), OnInterstitialComplete(other.OnInterstitialComplete) {}

    // The button it listens to (the one on its own object when unset).
    WidgetRef<UiButtonBase> Button;
    std::function<void()> OnInterstitialComplete;

    bool pending() const { return _pending; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UiButtonBase* ButtonOf() const;
    void Restart(UiButtonBase& button);

    bool _pending = false;
};

}  // namespace corvane
