#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {
class UiButtonBase;
}

namespace Qor {

// The puzzle's retry button: a bonus level starts again at once; a normal level counts the retry, reports it,
// offers the "level_retry" interstitial and then starts again. A press while its interstitial runs, or once
// the level is complete or failed, does nothing.
class RestartButton : public engine::Cloneable<RestartButton, engine::Behaviour> {
public:
    RestartButton() = default;
    RestartButton(const RestartButton& other) : Cloneable(other), Button(other.Button) {}
    ~RestartButton() override;

    // The button it listens to (the one on its own object when unset).
    corvane::WidgetRef<corvane::UiButtonBase> Button;

    bool pending() const { return _pending; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    corvane::UiButtonBase* ButtonOf() const;
    void Restart(corvane::UiButtonBase& button);

    bool _pending = false;
};

}  // namespace Qor
