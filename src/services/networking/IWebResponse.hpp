#pragma once

#include <map>
#include <optional>
#include <string>

namespace corvane {

// The outcome of a finished web request.
class IWebResponse {
public:
    virtual ~IWebResponse() = default;

    virtual bool Success() const = 0;
    // Absent when there is none.
    virtual const std::optional<std::string>& Error() const = 0;
    // The body; absent when the request kept none.
    virtual const std::optional<std::string>& Response() const = 0;
    // By lower-case header name.
    virtual const std::map<std::string, std::string>& ResponseHeaders() const = 0;

protected:
    IWebResponse() = default;
};

}  // namespace corvane
