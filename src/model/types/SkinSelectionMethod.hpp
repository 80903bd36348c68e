#pragma once

namespace corvane {

// How a skin selection was made; the text is stored in `SkinSelected.Method` and sent with the
// selection event, so it is part of the analytics interface.
struct SkinSelectionMethod {
    static constexpr const char* Startup = "Startup";
    static constexpr const char* Automatic = "Automatic";
    static constexpr const char* Manual = "Manual";
};

}  // namespace corvane
