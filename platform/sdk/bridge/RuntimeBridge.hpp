#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

class RuntimeBridgeObject;

// A plug-in's null answer, and an answer that is the plug-in throwing (its message).
struct BridgeNull {
    bool operator==(const BridgeNull&) const = default;
};
struct BridgeError {
    std::string message;
    bool operator==(const BridgeError&) const = default;
};

// An argument of a static call through the runtime bridge, or the answer to one: a 64-bit integer or a string;
// as an answer also null or a throw.
using BridgeValue = std::variant<std::int64_t, std::string, BridgeNull, BridgeError>;

// One static call that reached the bridge: the plug-in class, the method and its arguments in order.
struct BridgeCall {
    std::string className;
    std::string method;
    std::vector<BridgeValue> arguments;

    bool operator==(const BridgeCall&) const = default;
};

// Stand-in of the engine's runtime bridge to the device's native plug-in classes. Every static call is
// recorded in order (capped like the other stand-ins: past the limit the oldest half is dropped) and nothing
// is printed; a call returns the answer a test set for its class and method, else the default of the asked
// kind (0 or the empty string); the device's own plug-ins answer as the desktop can (the locale plug-in's
// country is the territory of the process locale). Nothing leaves the process. Any thread may call. Calls with integer arguments
// allocate nothing once the record has its room (made at the first call), so a game may call every frame.
class RuntimeBridge {
public:
    static constexpr std::size_t recordLimit = 4096;

    // The calls made since the last reset or clear, oldest first.
    static std::vector<BridgeCall> Calls();
    // The recorded calls of one method of one class, oldest first.
    static std::vector<BridgeCall> CallsOf(std::string_view className, std::string_view method);
    // What later calls of `method` on `className` return.
    static void SetAnswer(std::string_view className, std::string_view method, BridgeValue answer);

    static void ClearRecords();
    // Forgets the calls and the answers.
    static void Reset();

private:
    friend class RuntimeBridgeClass;
    static BridgeValue Call(const std::string& className, std::string_view method,
                            std::initializer_list<BridgeValue> arguments);
    static BridgeValue DeviceAnswer(std::string_view className, std::string_view method);
};

// The handle of one plug-in class, reached by its full name; its static methods are called through it.
class RuntimeBridgeClass {
public:
    explicit RuntimeBridgeClass(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }

    // A static method without a result.
    void CallStatic(std::string_view method, std::initializer_list<BridgeValue> arguments = {}) const;
    // A static method returning a 64-bit integer (0 unless a test set an integer answer).
    std::int64_t CallStaticInt64(std::string_view method, std::initializer_list<BridgeValue> arguments = {}) const;
    // A static method returning a string (empty unless a test set a string answer). An answer set as a throw
    // raises std::runtime_error with its message, from these two calls as from the one below.
    std::string CallStaticString(std::string_view method, std::initializer_list<BridgeValue> arguments = {}) const;
    // A static method returning a string or null.
    std::optional<std::string> CallStaticNullableString(std::string_view method,
                                                        std::initializer_list<BridgeValue> arguments = {}) const;
    // A static field or method whose value is a native object: null, or the handle of an object of the class
    // the answer names (a string answer is the object's class name). A throw raises as above.
    std::optional<RuntimeBridgeObject> GetStaticObject(std::string_view field) const;
    std::optional<RuntimeBridgeObject> CallStaticObject(std::string_view method,
                                                        std::initializer_list<BridgeValue> arguments = {}) const;

private:
    std::string className_;
};

}  // namespace sdk
