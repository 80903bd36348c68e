#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "sdk/bridge/RuntimeBridge.hpp"

namespace sdk {

// The handle of one native object reached through the runtime bridge (an activity, an answer object of a
// plug-in). Its methods are recorded and answered like static ones, under the object's class name, so a test
// sets what `getId` of an advertising-id answer returns with SetAnswer(its class, "getId", ...). As an
// argument the object is passed by its class name.
class RuntimeBridgeObject {
public:
    // The engine's player class, whose static field "currentActivity" is the running activity.
    static constexpr const char* PlayerClassName = "com.corvane.player.CorvanePlayerActivity";
    static constexpr const char* ActivityClassName = "android.app.Activity";
    // Google Play services' advertising-id client and its answer object.
    static constexpr const char* AdvertisingIdClientClassName =
        "com.google.android.gms.ads.identifier.AdvertisingIdClient";
    static constexpr const char* AdvertisingIdInfoClassName =
        "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";

    explicit RuntimeBridgeObject(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }
    BridgeValue AsArgument() const { return className_; }

    // A method returning a string (empty unless a test set a string answer); an answer set as a throw raises
    // std::runtime_error with its message.
    std::string CallString(std::string_view method, std::initializer_list<BridgeValue> arguments = {}) const;

private:
    std::string className_;
};

}  // namespace sdk
