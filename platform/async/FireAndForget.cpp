/*
 * Passes an error to the main scheduler, swallowing anything that reporting throws.
 */
#include "async/FireAndForget.hpp"

namespace async::detail {

void reportUnhandled(std::exception_ptr error) noexcept {
    try {
        Scheduler::Main().ReportUnhandled(std::move(error));
    } catch (...) {
    }
}

}  // namespace async::detail
