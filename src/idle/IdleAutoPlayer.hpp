#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.hpp"

namespace corvane {

class Contexts;
class GameEntity;

// Plays the idle islands by itself for a stretch of game time, through the world's views where they show
// (the bubbles, the areas and the build sheet's cards, as taps would) and otherwise through the same
// requests they raise: it opens the world once the player has completed MinLevelForIdleWorld − 1
// puzzle levels, then collects every ready area and buys the cheapest building that is affordable,
// upgradable and unlockable whenever it can (one request a frame, each checked in the next frame), and
// finally closes the world. Every step prints one line ("Corvane: idle ...").
class IdleAutoPlayer : public engine::Behaviour {
public:
    enum class State { Waiting, Opening, Playing, Closing, Done };

    struct Options {
        // Game seconds to play in the open world.
        double seconds = 0.0;
        // True once the idle player may begin (the puzzle's automatic player is done).
        std::function<bool()> canStart;
    };

    explicit IdleAutoPlayer(Options options);

    State state() const { return _state; }

protected:
    void Update() override;

private:
    bool Ready(Contexts& contexts);
    void Resolve(Contexts& contexts);
    bool Collect(Contexts& contexts);
    bool Buy(Contexts& contexts);
    std::string Status(Contexts& contexts) const;
    // Prints how many islands, areas and structures have their views, once every island's has linked.
    bool ReportLinked(Contexts& contexts);
    // The active view of a type linked to the entity (the world's views when it is open), or null.
    template <class TView>
    static TView* LinkedView(GameEntity* entity);

    Options _options;
    State _state = State::Waiting;
    double _startedAt = 0.0;
    // The request of the last frame, checked in this one.
    GameEntity* _pending = nullptr;
    bool _pendingIsBuy = false;
    int _pendingLevel = 0;
    int _pendingCost = 0;
    long long _pendingCollectTicks = 0;
    bool _linkedReported = false;
};

}  // namespace corvane
