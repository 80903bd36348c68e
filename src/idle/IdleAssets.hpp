#pragma once

namespace corvane {

// Registers what the idle catalog entries and the idle world scene are made of: the configuration reader
// ("QorIdleConfig"), the three screens, the island and building templates, the idle render pipeline asset,
// and the builder of "Idle World Scene" (its root view and its perspective camera tagged "MainCamera").
class IdleAssets {
public:
    static void Register();
};

}  // namespace corvane
