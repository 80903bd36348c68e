/*
 * Reads typed values out of JSON and throws std::runtime_error naming the member at fault. Readers
 * take the value and a path text, check the JSON type first and convert after, and pass extended
 * paths such as "costs[1]" down to nested reads. Errors share the form member "path": problem,
 * which Within relies on to add outer levels to the path. The Fail overloads and Missing always
 * throw, so code after a failed check does not run.
 */
#include "services/config/ConfigJson.hpp"

namespace corvane {

namespace {

// The found value as the error shows it, cut short when it is long.
std::string Shown(const ConfigJson::Json& found) {
    std::string text = found.dump();
    // 57 characters plus the three dots make exactly 60, the longest text shown.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

}  // namespace

void ConfigJson::Fail(const std::string& member, const std::string& expected, const Json& found) {
    throw std::runtime_error("member \"" + member + "\": " + expected + " was expected, not " + Shown(found));
}

void ConfigJson::Fail(const std::string& member, const std::string& problem) {
    throw std::runtime_error("member \"" + member + "\": " + problem);
}

void ConfigJson::Missing(const std::string& member) {
    throw std::runtime_error("member \"" + member + "\" is missing");
}

const ConfigJson::Json& ConfigJson::Require(const Json& data, const char* name, const std::string& at) {
    // The check comes first because operator[] on a const object requires the key to exist. A
    // value that is no object is reported as the member missing. The path in at is joined as it
    // is, so it must bring its own trailing dot.
    if (!data.is_object() || !data.contains(name)) Missing(at + name);
    return data[name];
}

std::string ConfigJson::Item(const std::string& what, std::size_t index) {
    return what + "[" + std::to_string(index) + "]";
}

// With outer "items[2]", an error starting member "cost" becomes one starting member
// "items[2].cost", so repeated wrapping builds the full path from the inside out. Text without
// that prefix is reported as a problem of outer itself.
void ConfigJson::Within(const std::string& outer, const std::exception& error) {
    const std::string text = error.what();
    const std::string prefix = "member \"";
    if (text.rfind(prefix, 0) == 0) throw std::runtime_error(prefix + outer + "." + text.substr(prefix.size()));
    Fail(outer, text);
}

std::string ConfigJson::String(const Json& value, const std::string& what) {
    if (!value.is_string()) Fail(what, "a string", value);
    return value.get<std::string>();
}

// Strict on type: 0, 1 and "true" are rejected, not converted.
bool ConfigJson::Bool(const Json& value, const std::string& what) {
    if (!value.is_boolean()) Fail(what, "true or false", value);
    return value.get<bool>();
}

engine::Color ConfigJson::Color(const Json& value, const std::string& what) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        Fail(what, "a colour [r, g, b] or [r, g, b, a]", value);
    const std::vector<float> channels = Numbers<float>(value, what);
    // The size check above guarantees channels 0 to 2; a missing fourth one means alpha 1, fully
    // opaque.
    return engine::Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
}

engine::Vector2 ConfigJson::Vector2(const Json& value, const std::string& what) {
    // The object form needs both x and y; other members are ignored. An object lacking one of them
    // falls through to the error at the end.
    if (value.is_object() && value.contains("x") && value.contains("y"))
        return engine::Vector2(Number<float>(value["x"], what + ".x"), Number<float>(value["y"], what + ".y"));
    if (value.is_array() && value.size() == 2) {
        const std::vector<float> xy = Numbers<float>(value, what);
        return engine::Vector2(xy[0], xy[1]);
    }
    Fail(what, "a vector {\"x\": .., \"y\": ..} or [x, y]", value);
}

engine::Vector3 ConfigJson::Vector3(const Json& value, const std::string& what) {
    if (!value.is_array() || value.size() != 3) Fail(what, "a vector [x, y, z]", value);
    const std::vector<float> xyz = Numbers<float>(value, what);
    return engine::Vector3(xyz[0], xyz[1], xyz[2]);
}

std::vector<std::string> ConfigJson::Strings(const Json& value, const std::string& what) {
    if (!value.is_array()) Fail(what, "a list of strings", value);
    std::vector<std::string> read;
    // Each element gets its own path, so a bad second entry of "names" is reported as "names[1]".
    for (std::size_t i = 0; i < value.size(); ++i) read.push_back(String(value[i], Item(what, i)));
    return read;
}

}  // namespace corvane
