#pragma once

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "async/Task.hpp"
#include "async/Waits.hpp"
#include "services/logging/ILogger.hpp"
#include "services/networking/AggregateException.hpp"
#include "services/networking/RetryException.hpp"

namespace corvane {

// Retrying any operation that returns a task.
class NetworkingExtensions {
public:
    // Runs `func` up to maxRetries + 1 times (maxRetries clamped to at least 0) until one attempt succeeds.
    // Before every attempt, the first included, it waits the seconds `calculateNextRetryTimeInSeconds`
    // gives for the attempt index (when given; a negative or non-finite wait counts as 0). Each failed
    // attempt is logged as a warning; when all fail, the task fails with an AggregateException holding
    // each attempt's error and then a RetryException "Error after {n} tries.".
    template <class T>
    static async::Task<T> RetryOnException(std::function<async::Task<T>()> func, int maxRetries,
                                           std::function<float(int)> calculateNextRetryTimeInSeconds,
                                           std::shared_ptr<ILogger> customLogger = nullptr) {
        maxRetries = std::max(0, maxRetries);
        std::vector<std::exception_ptr> errors;
        for (int attempt = 0; attempt <= maxRetries; ++attempt) {
            if (calculateNextRetryTimeInSeconds)
                co_await async::Delay(SafeWait(calculateNextRetryTimeInSeconds(attempt)));
            std::exception_ptr failure;
            try {
                if constexpr (std::is_void_v<T>) {
                    co_await func();
                    co_return;
                } else {
                    co_return co_await func();
                }
            } catch (...) {
                failure = std::current_exception();
                LogWarning("Exception of type " + CurrentExceptionTypeName() +
                               " caught while running the method. Current try: " + std::to_string(attempt) +
                               ". Will retry until: " + std::to_string(maxRetries),
                           customLogger.get());
            }
            errors.push_back(failure);
        }
        errors.push_back(
            std::make_exception_ptr(RetryException("Error after " + std::to_string(maxRetries + 1) + " tries.")));
        throw AggregateException(std::move(errors));
    }

    // RetryOnException with the same wait before every attempt; without a logger the warnings go straight
    // to the engine console.
    template <class T>
    static async::Task<T> RetryOnExceptionWithConstantDelay(std::function<async::Task<T>()> func, int maxRetries,
                                                            float waitingInSecondsBetweenRetries,
                                                            std::shared_ptr<ILogger> logger = nullptr) {
        if (!logger) logger = NewConsoleLogger();
        return RetryOnException<T>(
            std::move(func), maxRetries,
            [waitingInSecondsBetweenRetries](int) { return waitingInSecondsBetweenRetries; }, std::move(logger));
    }

    // To `customLogger` when given, else to the library logger "NetworkingExtensions".
    static void LogWarning(std::string_view message, ILogger* customLogger);

    // The full type name of the exception being handled (inside a catch block).
    static std::string CurrentExceptionTypeName();

private:
    static double SafeWait(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }
    static std::shared_ptr<ILogger> NewConsoleLogger();
};

}  // namespace corvane
