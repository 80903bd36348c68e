#pragma once

#include <string_view>

#include "async/Task.hpp"

namespace corvane {

class Contexts;

// What the popups that hold start-up (update, no internet) share: they are opened by steps that may run
// before the canvases and the texts exist, and each says on the console that it is up, which is also where
// a scripted run starts its presses.
class StartupPopups {
public:
    // Completes once the app canvas has its view and a text table is published.
    static async::Task<void> WhenReady(Contexts& contexts);
    // Prints "Corvane: start-up popup NAME: REASON".
    static void Announce(std::string_view name, std::string_view reason);
};

}  // namespace corvane
