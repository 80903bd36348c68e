#pragma once

#include <string_view>

#include "analytics/builders/ITrackingEventBuilder.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"

namespace corvane {

class IFacebookTrackingEventBuilder : public ITrackingEventBuilder<IFacebookTrackingEventBuilder> {
public:
    using ITrackingEventBuilder<IFacebookTrackingEventBuilder>::AddParameter;
    virtual IFacebookTrackingEventBuilder& AddParameter(std::string_view key,
                                                        const sdk::FacebookAppEvents::Value& value) = 0;
    // Keeps a text literal a text (it would otherwise be taken for another kind of value).
    IFacebookTrackingEventBuilder& AddParameter(std::string_view key, const char* value) {
        return AddParameter(key, std::string_view(value));
    }
    // The value to sum.
    virtual IFacebookTrackingEventBuilder& SetValue(float value) = 0;
};

class IFacebookTracking : public ITrackingEventProvider<IFacebookTrackingEventBuilder> {};

}  // namespace corvane
