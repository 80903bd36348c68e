#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class ILogger;

// The body of a prediction request: compact JSON with exactly these members, in this order.
struct LtvPredictionRequest {
    std::string gameBundleId;
    int32_t sessions = 0;
    int32_t idleCollects = 0;
    int32_t idleUpgrades = 0;
    int32_t inters = 0;
    int32_t intersFirstSession = 0;
    int32_t rewards = 0;
    int32_t rewardsFirstSession = 0;
    int32_t skinsUnlocked = 0;
    int32_t retries = 0;
    float duration = 0.0f;
    float durationFirstSession = 0.0f;
    int32_t levelStarts = 0;
    int32_t levelStartsFirstSession = 0;
    int32_t levelCompletes = 0;
    int32_t levelCompletesFirstSession = 0;
    int32_t maxLevel = 0;
    std::string platform;
    std::string country;
    bool notificationPermission = false;
    // The wire name says "limited", but the service reads it as "tracking allowed": true when the
    // tracking-authorisation status is neither restricted nor denied and analytics consent is not refused.
    bool trackingLimited = false;
    int64_t firstOpenTime = 0;
    int64_t secondsSinceInstall = 0;
    double userLtv = 0.0;

    std::string ToJson() const;
};

// The prediction service's answer. Missing members keep their defaults.
struct LtvPredictionResponse {
    float predictedLtv = 0.0f;
    int32_t conversionValue = 0;
    std::string conversionValueCoarse;
    std::string segment;
    std::string modelVersion;

    // Reads an answer body; none when it is not a JSON object. A member of the wrong type keeps its default
    // and is logged.
    static std::optional<LtvPredictionResponse> Parse(std::string_view body, ILogger& logger);
};

}  // namespace corvane
