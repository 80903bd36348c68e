#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace sdk {
struct FirebaseMessage;
}

namespace corvane {

class ITracking;

// Push messages: keeps the registration token and the last received message (each under its own lock, as
// both arrive on the messaging library's threads) and reports an opened message to analytics on the main
// thread. The session tracking consumes the waiting message when it reports how the app was opened.
class FirebaseMessagingService {
public:
    struct Message {
        Message() = default;
        Message(std::string id, std::string from = {}, std::map<std::string, std::string> data = {})
            : Id(std::move(id)), From(std::move(from)), Data(std::move(data)) {}

        std::string Id;
        std::string From;
        std::map<std::string, std::string> Data;
    };
    // Hands an action to the main thread's dispatcher, which runs it at its next dispatch.
    using MainThreadQueue = std::function<void(std::function<void()>)>;

    FirebaseMessagingService() = default;
    FirebaseMessagingService(const FirebaseMessagingService&) = delete;
    FirebaseMessagingService& operator=(const FirebaseMessagingService&) = delete;
    ~FirebaseMessagingService();

    // Subscribes to the library's token and message events and has it register for a token at start.
    void Init(bool isDevelopmentBuild, MainThreadQueue queueOnMainThread, ITracking* tracking);
    void Deinit();

    // Any thread.
    bool HasMessage() const;
    std::optional<Message> ConsumeMessage();
    bool HasToken() const;
    std::string Token() const;
    // A message waiting as if it had just been received (tests and the session checks).
    void SetMessage(Message message);

    // The library's callbacks (public for the library stand-in's worker threads).
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const sdk::FirebaseMessage& message);

private:
    bool isDevelopmentBuild_ = false;
    MainThreadQueue queue_;
    ITracking* tracking_ = nullptr;
    int tokenSubscription_ = 0;
    int messageSubscription_ = 0;

    mutable std::mutex messageLock_;
    std::optional<Message> message_;
    mutable std::mutex tokenLock_;
    std::optional<std::string> token_;
};

}  // namespace corvane
