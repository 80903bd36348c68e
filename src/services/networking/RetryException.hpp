#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace corvane {

// The retry wrapper's own error: the last inner error of its aggregate failure.
class RetryException : public std::runtime_error {
public:
    explicit RetryException(const std::string& message) : std::runtime_error(message) {}
    RetryException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace corvane
