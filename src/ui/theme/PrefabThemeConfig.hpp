#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "services/config/IThemeConfig.hpp"

namespace corvane {

// A theme as authored in the themes asset: one field per property, returned unchanged. The program never
// writes them after reading; tests build themes by setting the fields.
class PrefabThemeConfig : public IThemeConfig {
public:
#define CORVANE_THEME_FIELD(Type, Name, Field)          \
    const Type& Name() const override { return Field; } \
    Type Field{};
    CORVANE_THEME_PROPERTIES(CORVANE_THEME_FIELD)
#undef CORVANE_THEME_FIELD

    // A theme that cannot be read: names the theme and the property.
    class ReadError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Reads one theme object in which every property is set by name: colours "#RRGGBBAA" (or "#RRGGBB"),
    // sprites by built-in sprite name (null for none), fonts by face name, sounds by clip name, easings by
    // the tween layer's names. `label` names the theme in errors until its id is known.
    static PrefabThemeConfig Read(const nlohmann::json& data, const std::string& label);
};

}  // namespace corvane
