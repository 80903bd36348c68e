/*
 * Holds the key prefix that marks A/B tests and the event and parameter names used in the reports.
 */
#pragma once

namespace corvane {

struct RemoteConfigConstants {
    // The prefix of every A/B-test key.
    static constexpr const char* TavrineExperimentPrefix = "tavrine_exp_";
};

// The two ab_ parameters go with the start and end events, the other four with
// remote_config_value.
struct RemoteConfigTrackingEvents {
    static constexpr const char* AbTestStart = "ab_test_start";
    static constexpr const char* AbTestEnd = "ab_test_end";
    static constexpr const char* RemoteConfigValue = "remote_config_value";
    static constexpr const char* ParameterAbTestExperiment = "ab_exp_id";
    static constexpr const char* ParameterAbTestGroup = "ab_group";
    static constexpr const char* ParameterPreviousValue = "previous_value";
    static constexpr const char* ParameterHasChanged = "has_changed";
    static constexpr const char* ParameterName = "name";
    static constexpr const char* ParameterValue = "value";
};

}  // namespace corvane
