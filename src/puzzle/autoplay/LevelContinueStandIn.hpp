#pragma once

#include <memory>

#include "engine/Behaviour.hpp"

namespace corvane {

// Keeps a person's game going until the level popups exist: a while after a level ends (LevelComplete or
// LevelFailed), it closes any popup the level end opened and continues through LevelService, to the next
// level after a win and to the same level again after a loss, as the popups' buttons will, after asking for
// the level-end interstitial (shown or not, the game goes on once it has ended). When something
// else starts a level first (the flags clear), it does nothing.
class LevelContinueStandIn : public engine::Behaviour {
public:
    // Seconds of unscaled game time from the level's end to the next level.
    explicit LevelContinueStandIn(double delaySeconds = 2.5) : _delay(delaySeconds) {}
    LevelContinueStandIn(const LevelContinueStandIn& other) : engine::Behaviour(other), _delay(other._delay) {}
    ~LevelContinueStandIn() override;

    bool waiting() const { return _waiting; }

protected:
    void Update() override;

private:
    double _delay;
    bool _waiting = false;
    bool _won = false;
    double _endedAt = 0.0;
    // The level-end interstitial was asked for and has not ended yet.
    bool _adRequested = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace corvane
