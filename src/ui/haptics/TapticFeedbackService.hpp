#pragma once

#include <cstdint>
#include <optional>

#include "model/types/ImpactFeedback.hpp"
#include "model/types/NotificationFeedback.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"

namespace corvane {

// Turns one haptic request into a vibration of the device's haptics plug-in, as a duration in milliseconds:
// light 10, medium 20, heavy 50, any notification 20; None, values outside the enumerations and selection
// ticks send nothing. Main thread only.
class TapticFeedbackService {
public:
    static constexpr const char* ClassName = "com.tavrine.stavoplugins.TapticFeedback";

    // The service of this run: made by TapticFeedbackSystem when the app systems initialise; the static
    // reset clears it.
    static TapticFeedbackService* Instance;
    static void Create();
    static void StaticReload();

    // Initialises the plug-in ("init").
    TapticFeedbackService();

    void Notification(NotificationFeedback feedback);
    void Impact(ImpactFeedback feedback);
    // Selection ticks have no vibration on this platform.
    void Selection() {}

private:
    const sdk::RuntimeBridgeClass& PluginClass();
    void Vibrate(std::int64_t milliseconds);

    // The plug-in class's handle: made on first use and kept as long as the service.
    std::optional<sdk::RuntimeBridgeClass> _tapticFeedbackClass;
};

}  // namespace corvane
