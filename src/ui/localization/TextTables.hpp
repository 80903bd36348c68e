#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace corvane {

// The text tables among the built-in resources: each a text asset named after its table ("base", "German").
class TextTables {
public:
    // Registers every "NAME.txt" of the folder (the shipped data's "text" folder when none is given) as the
    // text resource NAME, unless a resource of that name is registered already (tests register their own).
    static void RegisterBuiltIn(const std::string& folder = {});
    // The table's text, or null when there is no such resource.
    static std::shared_ptr<const std::string> Load(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace corvane
