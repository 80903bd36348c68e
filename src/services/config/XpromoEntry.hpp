#pragma once

#include <string>

namespace corvane {

// One of the maker's other games that the cross-promotion tile advertises.
struct XpromoEntry {
    std::string Name;             // the tile's title and the analytics value
    std::string AppStoreAppId;    // not used on this platform
    std::string GooglePlayAppId;  // the game's store package name
    std::string AndroidTracker;   // the attribution click-tracker token
    std::string iOSTracker;       // not used on this platform
    std::string VideoClip;        // the promotion clip's name
};

}  // namespace corvane
