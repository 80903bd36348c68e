/*
 * Awaits the tasks one after another, continuing past faults, then rethrows the first exception in
 * list order, not time order.
 */
#include "async/WhenAll.hpp"

namespace async::detail {

Task<void> whenAllVoid(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace async::detail
