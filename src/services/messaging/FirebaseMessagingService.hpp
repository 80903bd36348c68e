#pragma once

#include <optional>
#include <string>

namespace corvane {

class ITracking;
class MainThreadDispatcher;

// Push messages opened by the player. Until push messages arrive on this platform it is the shape its
// readers need: no message waits, unless a test hands one in.
class FirebaseMessagingService {
public:
    struct Message {
        std::string Id;
    };

    void Init(bool isDevelopmentBuild, MainThreadDispatcher* dispatcher, ITracking* tracking) {
        isDevelopmentBuild_ = isDevelopmentBuild;
        dispatcher_ = dispatcher;
        tracking_ = tracking;
    }

    bool HasMessage() const { return message_.has_value(); }
    // Takes the waiting message (it is consumed).
    std::optional<Message> GetMessage() {
        auto message = std::move(message_);
        message_.reset();
        return message;
    }
    void SetMessage(Message message) { message_ = std::move(message); }

private:
    bool isDevelopmentBuild_ = false;
    MainThreadDispatcher* dispatcher_ = nullptr;
    ITracking* tracking_ = nullptr;
    std::optional<Message> message_;
};

}  // namespace corvane
