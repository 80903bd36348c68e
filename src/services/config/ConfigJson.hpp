#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonNumber.hpp"
#include "engine/Math.hpp"

namespace corvane {

// Reads the members of a configuration file's JSON object into typed fields. A member of the wrong type, or
// a number that does not fit its field (see engine::JsonNumber), is a load error: std::runtime_error whose
// text names the member ("member \"TargetFrameRate\": a whole number from ... was expected, not \"fast\"").
// The loader that reads the file adds the file's name. A member that is absent leaves the field as it is.
class ConfigJson {
public:
    using Json = nlohmann::json;

    [[noreturn]] static void Fail(const std::string& member, const std::string& expected, const Json& found);
    [[noreturn]] static void Fail(const std::string& member, const std::string& problem);
    [[noreturn]] static void Missing(const std::string& member);

    // The member, which must be there; `at` is the path of `data` in the errors ("Zones[0].").
    static const Json& Require(const Json& data, const char* name, const std::string& at = {});

    // One value; `what` names it in the error ("PlayerColor", "EnemyColors[2]").
    static std::string String(const Json& value, const std::string& what);
    static bool Bool(const Json& value, const std::string& what);
    template <typename T>
    static T Number(const Json& value, const std::string& what) {
        if (const auto number = engine::JsonNumber::Get<T>(value)) return *number;
        Fail(what, engine::JsonNumber::Expected<T>(), value);
    }
    // [r, g, b] or [r, g, b, a]; alpha 1 when left out.
    static engine::Color Color(const Json& value, const std::string& what);
    // {"x": .., "y": ..} or [x, y].
    static engine::Vector2 Vector2(const Json& value, const std::string& what);
    // [x, y, z].
    static engine::Vector3 Vector3(const Json& value, const std::string& what);
    static std::vector<std::string> Strings(const Json& value, const std::string& what);
    template <typename T>
    static std::vector<T> Numbers(const Json& value, const std::string& what) {
        if (!value.is_array()) Fail(what, "a list of numbers", value);
        std::vector<T> read;
        for (std::size_t i = 0; i < value.size(); ++i) read.push_back(Number<T>(value[i], Item(what, i)));
        return read;
    }

    // Reads the member `name` of `data` into `field` when it is there.
    template <typename T>
    static void Read(const Json& data, const char* name, T& field) {
        if (!data.is_object() || !data.contains(name)) return;
        field = Value<T>(data[name], name);
    }

    // "what[i]".
    static std::string Item(const std::string& what, std::size_t index);

    // An error of a reader of the member `outer`'s value, with the member named from the top:
    // "member \"Ref\": ..." becomes "member \"outer.Ref\": ...", any other text "member \"outer\": text".
    [[noreturn]] static void Within(const std::string& outer, const std::exception& error);

private:
    template <typename T>
    static T Value(const Json& value, const std::string& what) {
        if constexpr (std::is_same_v<T, std::string>)
            return String(value, what);
        else if constexpr (std::is_same_v<T, bool>)
            return Bool(value, what);
        else if constexpr (std::is_arithmetic_v<T>)
            return Number<T>(value, what);
        else if constexpr (std::is_same_v<T, engine::Color>)
            return Color(value, what);
        else if constexpr (std::is_same_v<T, engine::Vector2>)
            return Vector2(value, what);
        else if constexpr (std::is_same_v<T, engine::Vector3>)
            return Vector3(value, what);
        else if constexpr (std::is_same_v<T, std::vector<std::string>>)
            return Strings(value, what);
        else
            static_assert(sizeof(T) == 0, "ConfigJson cannot read this field type");
    }
};

}  // namespace corvane
