#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonNumber.hpp"

// Declares the user-data JSON form of a plain type with its fields in declaration order, for ordered and
// plain JSON alike:  CORVANE_JSON_FIELDS(LevelMetaData, Fails, Duration, Retries, Skipped, Hint)
#define CORVANE_JSON_FIELDS(Type, ...)                                                                       \
    template <typename BasicJsonType,                                                                        \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    template <typename BasicJsonType,                                                                        \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CORVANE_JSON_FROM, __VA_ARGS__))                            \
    }
// Each field is read through UserDataJson, so its numbers are checked against the field's type.
#define CORVANE_JSON_FROM(field) ::corvane::UserDataJson::ReadMember(nlohmann_json_j, #field, nlohmann_json_t.field);

namespace corvane {

// The JSON form of user-data objects: compact text, object fields in the order the type writes them, and
// maps with integer keys written as objects whose member names are the keys in decimal.
class UserDataJson {
public:
    using Json = nlohmann::ordered_json;

    template <typename T>
    static std::string Write(const T& value) {
        return ToJson(value).dump();
    }

    // Pieces of the text Write makes, appended to `out` without building a JSON value: for records written
    // often into a buffer kept across writes. Each gives the bytes Write gives for the same value.
    static void AppendInt(std::string& out, long long value) {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, static_cast<std::size_t>(end - digits));
    }
    static void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }
    // A number that is not finite is written as null, as Write writes it.
    static void AppendFloat(std::string& out, double value) {
        if (!std::isfinite(value)) {
            out += "null";
            return;
        }
        char digits[64];
        // The library's own shortest round-trip form, the one its dump writes.
        const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
        out.append(digits, static_cast<std::size_t>(end - digits));
    }
    // Quoted and escaped. Text beyond plain ASCII goes through the library (its UTF-8 checks included).
    static void AppendString(std::string& out, std::string_view text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) {
                out += Json(std::string(text)).dump();
                return;
            }
        out += '"';
        for (const char c : text) {
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xf];
                    out += hex[c & 0xf];
                } else {
                    out += c;
                }
            }
        }
        out += '"';
    }

    // Parses `text` into `value`. Empty text and "null" give the type's default. False (with the reason)
    // when the text is not JSON or not of the type's shape; `value` is then unspecified.
    template <typename T>
    static bool TryRead(std::string_view text, T& value, std::string& error) {
        if (text.empty()) {
            value = T{};
            return true;
        }
        Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded()) {
            error = "not valid JSON";
            return false;
        }
        if (parsed.is_null()) {
            value = T{};
            return true;
        }
        try {
            FromJson(parsed, value);
            return true;
        } catch (const nlohmann::json::exception& e) {
            error = e.what();
            return false;
        }
    }

    // Reads the member `name` of an object into `field` (the form of CORVANE_JSON_FIELDS): a missing member, a
    // value of another type, or a number outside the field's range throws the JSON library's error.
    template <typename BasicJson, typename T>
    static void ReadMember(const BasicJson& json, const char* name, T& field) {
        FromJson(json.at(name), field);
    }

private:
    template <typename T>
    struct Vector : std::false_type {};
    template <typename U, typename A>
    struct Vector<std::vector<U, A>> : std::true_type {};

    template <typename T>
    struct IntKeyedMap : std::false_type {};
    template <typename K, typename V, typename C, typename A>
    struct IntKeyedMap<std::map<K, V, C, A>> : std::bool_constant<std::is_integral_v<K>> {};
    template <typename K, typename V, typename H, typename E, typename A>
    struct IntKeyedMap<std::unordered_map<K, V, H, E, A>> : std::bool_constant<std::is_integral_v<K>> {};

    template <typename T>
    struct Optional : std::false_type {};
    template <typename U>
    struct Optional<std::optional<U>> : std::true_type {
        using Inner = U;
    };
    template <typename T>
    struct Shared : std::false_type {};
    template <typename U>
    struct Shared<std::shared_ptr<U>> : std::true_type {
        using Inner = U;
    };

    template <typename T>
    static Json ToJson(const T& value) {
        if constexpr (Optional<T>::value || Shared<T>::value) {
            return value ? ToJson(*value) : Json(nullptr);
        } else if constexpr (IntKeyedMap<T>::value) {
            Json object = Json::object();
            for (const auto& [key, item] : value) object[std::to_string(key)] = ToJson(item);
            return object;
        } else if constexpr (std::is_constructible_v<Json, const T&>) {
            return Json(value);
        } else {
            // A type that only converts to plain JSON: its members come out sorted by name.
            return Json::parse(nlohmann::json(value).dump());
        }
    }

    template <typename BasicJson, typename T>
    static void FromJson(const BasicJson& json, T& value) {
        if constexpr (Optional<T>::value || Shared<T>::value) {
            if (json.is_null()) {
                value = T{};
                return;
            }
            using Inner = typename std::conditional_t<Optional<T>::value, Optional<T>, Shared<T>>::Inner;
            auto item = std::make_shared<Inner>();
            FromJson(json, *item);
            if constexpr (Optional<T>::value)
                value = std::move(*item);
            else
                value = std::move(item);
        } else if constexpr (IntKeyedMap<T>::value) {
            using Key = typename T::key_type;
            using Mapped = typename T::mapped_type;
            if (!json.is_object())
                throw nlohmann::json::type_error::create(302, "an object with integer member names was expected",
                                                         &json);
            value.clear();
            for (const auto& [name, item] : json.items()) {
                Key key{};
                if (!ParseKey(name, key))
                    throw nlohmann::json::type_error::create(302, "member name \"" + name + "\" is not an integer",
                                                             &json);
                Mapped mapped{};
                FromJson(item, mapped);
                value.emplace(key, std::move(mapped));
            }
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Numbers never go through a cast: out of the field's range, not finite, or a fraction for a
            // whole number makes the text unreadable.
            const std::optional<T> number = engine::JsonNumber::Get<T>(json);
            if (!number)
                throw nlohmann::json::out_of_range::create(
                    406, engine::JsonNumber::Expected<T>() + " was expected, not " + json.dump(), &json);
            value = *number;
        } else if constexpr (Vector<T>::value) {
            if (!json.is_array())
                throw nlohmann::json::type_error::create(302, "a list was expected, not " + json.dump(), &json);
            value.clear();
            for (const auto& item : json) {
                typename T::value_type read{};
                FromJson(item, read);
                value.push_back(std::move(read));
            }
        } else if constexpr (requires { json.get_to(value); }) {
            json.get_to(value);
        } else {
            nlohmann::json::parse(json.dump()).get_to(value);
        }
    }

    template <typename Key>
    static bool ParseKey(const std::string& name, Key& key) {
        if (name.empty() || !(name[0] == '-' || (name[0] >= '0' && name[0] <= '9'))) return false;
        std::size_t used = 0;
        try {
            const long long parsed = std::stoll(name, &used, 10);
            if (used != name.size()) return false;
            if constexpr (std::is_signed_v<Key>) {
                if (parsed < static_cast<long long>(std::numeric_limits<Key>::min()) ||
                    parsed > static_cast<long long>(std::numeric_limits<Key>::max()))
                    return false;
            } else {
                if (parsed < 0 || static_cast<unsigned long long>(parsed) > std::numeric_limits<Key>::max())
                    return false;
            }
            key = static_cast<Key>(parsed);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

}  // namespace corvane
