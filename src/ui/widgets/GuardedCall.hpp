#pragma once

#include <functional>

namespace corvane {

// Runs a callback of the UI (a widget's listeners, a back action), writing what it throws to the engine's
// error log, so that the rest of the frame runs.
void GuardedCall(const std::function<void()>& run);

}  // namespace corvane
