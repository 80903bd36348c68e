/*
 * Runs the callback and logs whatever it throws.
 */
#include "ui/widgets/GuardedCall.hpp"

#include <exception>

#include "engine/Console.hpp"

namespace corvane {

void GuardedCall(const std::function<void()>& run) {
    try {
        // An empty function throws std::bad_function_call here, which is logged too.
        run();
    } catch (const std::exception& error) {
        engine::Console::LogException(error);
    } catch (...) {
        engine::Console::LogException(std::current_exception());
    }
}

}  // namespace corvane
