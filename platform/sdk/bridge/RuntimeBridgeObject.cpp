#include "sdk/bridge/RuntimeBridgeObject.hpp"

namespace sdk {

std::string RuntimeBridgeObject::CallString(std::string_view method,
                                            std::initializer_list<BridgeValue> arguments) const {
    // An object's method is recorded and answered as a static method of its class.
    return RuntimeBridgeClass(className_).CallStaticString(method, arguments);
}

}  // namespace sdk
