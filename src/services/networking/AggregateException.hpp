#pragma once

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corvane {

// One failure made of several, kept in order.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner)
        : std::runtime_error("One or more errors occurred."), inner_(std::move(inner)) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }

private:
    std::vector<std::exception_ptr> inner_;
};

}  // namespace corvane
