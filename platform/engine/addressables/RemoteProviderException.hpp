#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Content that had to come from a remote server did not arrive.
class RemoteProviderException : public std::runtime_error {
public:
    explicit RemoteProviderException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
