#pragma once

#include <string>
#include <string_view>

namespace Qor {

// The names under which the authoring tools store the level assets they make; nothing at run time uses them.
class LevelImportTags {
public:
    static constexpr std::string_view GeneratedLevel = "Qor GeneratedLevel_";
    static constexpr std::string_view LevelInfo = "Qor LevelInfo";

    // GeneratedLevel followed by the level number in decimal: "Qor GeneratedLevel_7".
    static std::string GetLevelName(int level);
};

}  // namespace Qor
