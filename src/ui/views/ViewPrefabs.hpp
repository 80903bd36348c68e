#pragma once

namespace corvane {

// The program's own root views (and, through MenuPrefabs, the settings screen): the safe app and game canvases (three full-screen layers: unsafe background,
// safe content, unsafe foreground) and the app camera. Registered with the addressable system under their asset
// names, unless a builder of that name is already there (tests bring their own); also the generic popups, the
// loading overlay and the effects.
class ViewPrefabs {
public:
    static void RegisterPrefabs();
};

}  // namespace corvane
