/*
 * Converts between the prediction structs and JSON text, using nlohmann::json. ToJson writes the
 * request's fields under fixed names, and Parse reads an answer leniently, member by member. A
 * body that is not an object yields no response, while one bad member costs only that member and a
 * warning. LtvParamName stands apart and gives the enum values printable names.
 */
#include "services/ltv/LtvPrediction.hpp"

#include <nlohmann/json.hpp>

#include "services/logging/ILogger.hpp"
#include "services/ltv/LtvParam.hpp"

namespace corvane {

const char* LtvParamName(LtvParam param) {
    switch (param) {
    case LtvParam::IdleCollect: return "IdleCollect";
    case LtvParam::IdleUpgrades: return "IdleUpgrades";
    case LtvParam::SkinsUnlocked: return "SkinsUnlocked";
    case LtvParam::Retries: return "Retries";
    case LtvParam::LevelStarts: return "LevelStarts";
    case LtvParam::LevelStartsFirstSession: return "LevelStartsFirstSession";
    case LtvParam::LevelCompletes: return "LevelCompletes";
    case LtvParam::LevelCompletesFirstSession: return "LevelCompletesFirstSession";
    case LtvParam::MaxLevel: return "MaxLevel";
    }
    // Reached only by a number cast to LtvParam that matches no enumerator.
    return "Unknown";
}

std::string LtvPredictionRequest::ToJson() const {
    // ordered_json keeps the order of insertion, where plain json would sort the keys, so the
    // order of these assignments is the order in the body.
    nlohmann::ordered_json json;
    json["gameBundleId"] = gameBundleId;
    json["sessions"] = sessions;
    json["idleCollects"] = idleCollects;
    json["idleUpgrades"] = idleUpgrades;
    json["inters"] = inters;
    json["intersFirstSession"] = intersFirstSession;
    json["rewards"] = rewards;
    json["rewardsFirstSession"] = rewardsFirstSession;
    json["skinsUnlocked"] = skinsUnlocked;
    json["retries"] = retries;
    json["duration"] = duration;
    json["durationFirstSession"] = durationFirstSession;
    json["levelStarts"] = levelStarts;
    json["levelStartsFirstSession"] = levelStartsFirstSession;
    json["levelCompletes"] = levelCompletes;
    json["levelCompletesFirstSession"] = levelCompletesFirstSession;
    json["maxLevel"] = maxLevel;
    json["platform"] = platform;
    json["country"] = country;
    json["notificationPermission"] = notificationPermission;
    json["trackingLimited"] = trackingLimited;
    json["firstOpenTime"] = firstOpenTime;
    json["secondsSinceInstall"] = secondsSinceInstall;
    json["userLtv"] = userLtv;
    // Without an indent argument the output has no added whitespace. dump throws on a string that
    // is not valid UTF-8, so the text fields must hold valid UTF-8.
    return json.dump();
}

std::optional<LtvPredictionResponse> LtvPredictionResponse::Parse(std::string_view body, ILogger& logger) {
    // The false turns parse exceptions off; malformed text comes back as a discarded value, which
    // the next line tests.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    LtvPredictionResponse response;
    const auto wrongType = [&](const char* member) {
        logger.Warn(std::string("LtvPredictionResponse: member \"") + member +
                    "\" has the wrong type; it keeps its default.");
    };
    // A null counts as missing: the default stays and nothing is logged.
    if (auto it = json.find("predictedLtv"); it != json.end() && !it->is_null()) {
        // Integers are accepted too, so both 3 and 2.5 are read.
        if (it->is_number())
            response.predictedLtv = it->get<float>();
        else
            wrongType("predictedLtv");
    }
    if (auto it = json.find("conversionValue"); it != json.end() && !it->is_null()) {
        // Stricter than the float above: 12 is read, but 12.0 is a floating-point value in JSON
        // terms, so it is logged and the field stays 0.
        if (it->is_number_integer())
            response.conversionValue = it->get<int32_t>();
        else
            wrongType("conversionValue");
    }
    // Writes the field only when the member is a string, so the caller's default survives in the
    // other cases.
    const auto text = [&](const char* member, std::string& field) {
        auto it = json.find(member);
        if (it == json.end() || it->is_null()) return;
        if (it->is_string())
            field = it->get<std::string>();
        else
            wrongType(member);
    };
    text("conversionValueCoarse", response.conversionValueCoarse);
    text("segment", response.segment);
    text("modelVersion", response.modelVersion);
    return response;
}

}  // namespace corvane
