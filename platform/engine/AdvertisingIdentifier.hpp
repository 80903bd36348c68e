#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The engine's asynchronous request for the device's advertising identifier. A platform that has one answers
// at a later frame (never inside the request) with the id, whether ad tracking is enabled and an error text;
// a platform without one refuses the request at once (RequestAsync returns false and never calls back). The
// desktop refuses unless the device was given an id (tests, the command line). Main thread only.
class AdvertisingIdentifier {
public:
    using Callback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMessage)>;

    static bool RequestAsync(Callback callback);

    // The device's answer from now on; no id means the request is refused.
    static void SetDeviceAnswer(std::optional<std::string> advertisingId, bool trackingEnabled = true,
                                std::string errorMessage = {});
    static void Reset();
};

}  // namespace engine
