#pragma once

#include <functional>
#include <string_view>

namespace corvane {

// The fluent part every event builder shares. T is the back end's builder interface; every setter returns the
// builder as T, so calls chain.
template <class T>
class ITrackingEventBuilder {
public:
    using Callback = std::function<void(T&)>;

    virtual ~ITrackingEventBuilder() = default;

    virtual T& AddParameter(std::string_view key, std::string_view value) = 0;
    virtual T& RemoveParameter(std::string_view key) = 0;
    virtual T& SetEventName(std::string_view name) = 0;
    virtual T& SetLogMessage(std::string_view message) = 0;
    virtual T& EnableVerboseLogging(bool enabled) = 0;
    virtual T& AddOnSend(Callback callback) = 0;
    virtual T& AddOnComplete(Callback callback) = 0;
    virtual T& SuppressBuilderValidation(bool suppressed) = 0;
    virtual T& SuppressSendWarning(bool suppressed) = 0;
    // Hands the event to the blockers; once all have let it go it is validated and sent, and the builder goes
    // back to its pool. The builder must not be used after Send.
    virtual void Send() = 0;

protected:
    ITrackingEventBuilder() = default;
};

// A back end that hands out builders of its kind.
template <class T>
class ITrackingEventProvider {
public:
    virtual ~ITrackingEventProvider() = default;

    virtual T& EventBuilder() = 0;
    virtual T& EventBuilder(std::string_view eventName) = 0;

protected:
    ITrackingEventProvider() = default;
};

}  // namespace corvane
