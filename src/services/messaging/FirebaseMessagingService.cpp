/*
 * Init subscribes two callbacks that capture the service; from then on the library pushes tokens
 * and messages in, while callers poll or consume them. Each value is held as an optional, so
 * nothing received yet is distinct from an empty text, and a newer arrival overwrites an older
 * one. In a development build both callbacks only log: they store nothing and track no open.
 */
#include "services/messaging/FirebaseMessagingService.hpp"

#include "sdk/messaging/FirebaseMessaging.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/logging/LogText.hpp"
#include "services/tracking/MessagingTrackingExtension.hpp"

namespace corvane {

namespace {

// Shared by every instance, named after the loader that creates the service.
LibraryLogger& Logger() {
    static LibraryLogger logger("InitFirebaseMessagingLoader");
    return logger;
}

}  // namespace

FirebaseMessagingService::~FirebaseMessagingService() { Deinit(); }

// The leading Deinit lets Init run again without leaving the previous callbacks registered beside
// the new ones. The settings are assigned before subscribing because the callbacks read them.
void FirebaseMessagingService::Init(bool isDevelopmentBuild, MainThreadQueue queueOnMainThread, ITracking* tracking) {
    Deinit();
    isDevelopmentBuild_ = isDevelopmentBuild;
    queue_ = std::move(queueOnMainThread);
    tracking_ = tracking;
    tokenSubscription_ =
        sdk::FirebaseMessaging::AddTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
    messageSubscription_ = sdk::FirebaseMessaging::AddMessageReceived(
        [this](const sdk::FirebaseMessage& message) { OnMessageReceived(message); });
    sdk::FirebaseMessaging::SetTokenRegistrationOnInitEnabled(true);
}

// An id of 0 stands for no subscription, so a second call, or one before Init, does nothing. A
// token or message already held stays readable afterwards.
void FirebaseMessagingService::Deinit() {
    if (tokenSubscription_ != 0) sdk::FirebaseMessaging::RemoveTokenReceived(tokenSubscription_);
    if (messageSubscription_ != 0) sdk::FirebaseMessaging::RemoveMessageReceived(messageSubscription_);
    tokenSubscription_ = 0;
    messageSubscription_ = 0;
}

bool FirebaseMessagingService::HasMessage() const {
    std::lock_guard lock(messageLock_);
    return message_.has_value();
}

std::optional<FirebaseMessagingService::Message> FirebaseMessagingService::ConsumeMessage() {
    std::lock_guard lock(messageLock_);
    std::optional<Message> message = std::move(message_);
    // Moving out of an optional leaves it engaged, so without the reset HasMessage would stay true
    // and an emptied message could be consumed again.
    message_.reset();
    return message;
}

bool FirebaseMessagingService::HasToken() const {
    std::lock_guard lock(tokenLock_);
    return token_.has_value();
}

std::string FirebaseMessagingService::Token() const {
    std::lock_guard lock(tokenLock_);
    return token_.value_or(std::string());
}

void FirebaseMessagingService::SetMessage(Message message) {
    std::lock_guard lock(messageLock_);
    message_ = std::move(message);
}

void FirebaseMessagingService::OnTokenReceived(const std::string& token) {
    // The token is a credential of the device: it is never written to the log.
    if (isDevelopmentBuild_) {
        Logger().Debug("Received a registration token");
        return;
    }
    std::lock_guard lock(tokenLock_);
    token_ = token;
}

void FirebaseMessagingService::OnMessageReceived(const sdk::FirebaseMessage& received) {
    if (isDevelopmentBuild_) {
        Logger().Debug("Received a new message from: " + LogText::Escape(received.From));
        for (const auto& [key, value] : received.Data)
            Logger().Debug("  - " + LogText::Escape(key) + ": " + LogText::Escape(value));
        return;
    }
    const auto id = received.Data.find("id");
    Message message{id == received.Data.end() ? std::string() : id->second, received.From, received.Data};
    // Copied before the message is moved away, because the queued action needs the id later, when
    // the stored message may already be consumed.
    const std::string messageId = message.Id;
    {
        std::lock_guard lock(messageLock_);
        message_ = std::move(message);
    }
    // The action captures this pointer instead of the service, so it can run after the service is
    // gone, but the tracking object must still exist by then.
    ITracking* tracking = tracking_;
    if (queue_ && tracking != nullptr)
        queue_([tracking, messageId] { MessagingTrackingExtension::TrackNotificationOpen(*tracking, messageId); });
}

}  // namespace corvane
