/*
 * Adds Firebase's typed parameters, generic values and user properties to the shared fluent
 * builder interface.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "analytics/builders/ITrackingEventBuilder.hpp"

namespace corvane {

class IFirebaseTrackingEventBuilder : public ITrackingEventBuilder<IFirebaseTrackingEventBuilder> {
public:
    using ITrackingEventBuilder<IFirebaseTrackingEventBuilder>::AddParameter;
    virtual IFirebaseTrackingEventBuilder& AddParameter(std::string_view name, int64_t value) = 0;
    virtual IFirebaseTrackingEventBuilder& AddParameter(std::string_view name, double value) = 0;
    // Plain int literals are integer parameters.
    IFirebaseTrackingEventBuilder& AddParameter(std::string_view name, int32_t value) {
        // The cast picks the int64_t overload; without it this function would call itself without
        // end.
        return AddParameter(name, static_cast<int64_t>(value));
    }
    // Generic values are given without a name; the builder numbers them in the order of the calls.
    virtual IFirebaseTrackingEventBuilder& AddGeneric(std::string_view value) = 0;
    virtual IFirebaseTrackingEventBuilder& AddGeneric(int64_t value) = 0;
    virtual IFirebaseTrackingEventBuilder& AddGeneric(double value) = 0;
    virtual IFirebaseTrackingEventBuilder& SetVersion(int32_t version) = 0;
    // Set this before adding parameters, because it decides how later AddParameter calls treat
    // their names.
    virtual IFirebaseTrackingEventBuilder& SetIsGeneric(bool isGeneric) = 0;
    // A generic event needs both a key and a step to pass validation.
    virtual IFirebaseTrackingEventBuilder& SetKey(std::string_view key) = 0;
    virtual IFirebaseTrackingEventBuilder& SetStep(std::string_view step) = 0;
};

// The Firebase back end: builders, and user properties through the same blockers.
class IFirebaseTracking : public ITrackingEventProvider<IFirebaseTrackingEventBuilder> {
public:
    // Returns the service rather than a builder, so property calls chain without a Send.
    virtual IFirebaseTracking& SetFirebaseUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace corvane
