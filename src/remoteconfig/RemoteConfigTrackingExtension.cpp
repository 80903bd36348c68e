/*
 * Turns A/B-test starts and ends and changed remote values into a debug line and an analytics
 * event each. The reporting methods prepare the texts, then pass two actions to Track, one for the
 * logger and one for the event. Secret values are masked before the actions are built, so neither
 * holds the original.
 */
#include "remoteconfig/RemoteConfigTrackingExtension.hpp"

#include <string>
#include <vector>

#include "remoteconfig/RemoteConfigConstants.hpp"
#include "services/logging/ILogger.hpp"
#include "services/logging/LogText.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

// The views are copied into strings so that the actions own what they capture and stay valid if
// they run after this call returns. line and event are captured as bare pointers, so they must be
// literals or constants.
void TrackAbTest(ITracking& tracking, const char* line, const char* event, std::string_view id,
                 std::string_view group) {
    const std::string idText(id);
    const std::string groupText(group);
    tracking.Track({
        [line](ITracking& hub) { hub.Logger().Debug(line); },
        [event, idText, groupText](ITracking& hub) {
            hub.LogFirebaseEvent(
                1, event,
                std::vector<sdk::Parameter>{{RemoteConfigTrackingEvents::ParameterAbTestExperiment, idText},
                                            {RemoteConfigTrackingEvents::ParameterAbTestGroup, groupText}});
        },
    });
}

// Empty stays empty, so a report still shows whether a secret had a value, while "abc" becomes
// "***".
std::string Masked(std::string_view text) { return text.empty() ? std::string() : std::string("***"); }

}  // namespace

// The comparison is exact, including case; a further secret key has to be added here to be masked.
bool RemoteConfigTrackingExtension::IsSecretKey(std::string_view name) { return name == "App_GdprDeleteDataKey"; }

void RemoteConfigTrackingExtension::TrackAbTestStart(ITracking& tracking, std::string_view id, std::string_view group) {
    TrackAbTest(tracking, "TrackAbTestStart", RemoteConfigTrackingEvents::AbTestStart, id, group);
}

void RemoteConfigTrackingExtension::TrackAbTestEnd(ITracking& tracking, std::string_view id, std::string_view group) {
    TrackAbTest(tracking, "TrackAbTestEnd", RemoteConfigTrackingEvents::AbTestEnd, id, group);
}

// changed comes from the caller because it cannot be worked out here: two different secrets both
// read "***", and long texts may arrive cut.
void RemoteConfigTrackingExtension::TrackRemoteConfigChanged(ITracking& tracking, std::string_view name,
                                                             std::string_view value, std::string_view previousValue,
                                                             bool changed) {
    const bool secret = IsSecretKey(name);
    const std::string nameText(name);
    const std::string valueText = secret ? Masked(value) : std::string(value);
    const std::string previousText = secret ? Masked(previousValue) : std::string(previousValue);
    tracking.Track({
        [=](ITracking& hub) {
            hub.Logger().Debug(
                "TrackRemoteConfigChanged name=" + LogText::Escape(nameText) + ", value=" + LogText::Escape(valueText) +
                ", previousValue=" + LogText::Escape(previousText) + ", changed=" + (changed ? "True" : "False"));
        },
        [=](ITracking& hub) {
            hub.LogFirebaseEvent(1, RemoteConfigTrackingEvents::RemoteConfigValue,
                                 std::vector<sdk::Parameter>{
                                     {RemoteConfigTrackingEvents::ParameterName, nameText},
                                     {RemoteConfigTrackingEvents::ParameterValue, valueText},
                                     {RemoteConfigTrackingEvents::ParameterPreviousValue, previousText},
                                     {RemoteConfigTrackingEvents::ParameterHasChanged, changed ? "true" : "false"},
                                 });
        },
    });
}

}  // namespace corvane
