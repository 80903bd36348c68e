#pragma once

#include <functional>
#include <map>
#include <string>

namespace sdk {

// A push message as the messaging library hands it over.
struct FirebaseMessage {
    std::string From;
    std::string MessageId;
    std::map<std::string, std::string> Data;
};

// Stand-in of the push-messaging library: the registration-token and message-received events, and the switch
// that registers for a token at initialisation. There are no pushes on the desktop; tests deliver them, and
// the handlers run on a worker thread of the library as on a device (the delivery returns once they ran).
class FirebaseMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const FirebaseMessage& message)>;

    // Any thread. The ids remove the handlers again.
    static int AddTokenReceived(TokenHandler handler);
    static void RemoveTokenReceived(int id);
    static int AddMessageReceived(MessageHandler handler);
    static void RemoveMessageReceived(int id);
    static void SetTokenRegistrationOnInitEnabled(bool enabled);
    static bool TokenRegistrationOnInitEnabled();

    // Tests: hand a token or a message to every handler, from a worker thread.
    static void DeliverToken(const std::string& token);
    static void DeliverMessage(const FirebaseMessage& message);
    static int TokenHandlers();
    static int MessageHandlers();
    static void Reset();
};

}  // namespace sdk
