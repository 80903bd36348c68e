#pragma once

#include "app/systems/Feature.hpp"

namespace corvane {

class Contexts;
class IPlayerPrefs;
class MainThreadDispatcher;

// The root of the application's system tree, executed and cleaned up every frame. Its order decides which
// systems see which changes within a frame: services and requests first, then the active game (inside the
// view barrier), then UI, views and deep links, the event systems of every context, audio and haptics, the
// cleanup systems, the after-events barrier and last the game switcher. Features may insert more systems
// before the tree is committed.
class AppSystems : public Feature {
    ECS_SYSTEM_NAME("AppSystems")

public:
    // Adds every application-level system and feature in order and stores the two barriers and the
    // deep-link feature in the App context (each may be stored once per context).
    AppSystems(Contexts& contexts, MainThreadDispatcher* dispatcher, IPlayerPrefs& playerPrefs);
};

}  // namespace corvane
