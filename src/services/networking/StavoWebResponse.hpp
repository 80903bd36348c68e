#pragma once

#include "engine/web/WebRequest.hpp"
#include "services/networking/IWebResponse.hpp"

namespace corvane {

// A snapshot of a finished engine request, taken once at construction; it keeps copies and stays valid
// after the request is disposed. Only a connection error or a protocol error (status 400 or more) is a
// failure: a body the download handler refused still counts as success.
class StavoWebResponse final : public IWebResponse {
public:
    explicit StavoWebResponse(const engine::WebRequest& request);

    bool Success() const override { return success_; }
    const std::optional<std::string>& Error() const override { return error_; }
    const std::optional<std::string>& Response() const override { return response_; }
    const std::map<std::string, std::string>& ResponseHeaders() const override { return headers_; }
    long StatusCode() const { return status_; }

private:
    bool success_ = false;
    long status_ = 0;
    std::optional<std::string> error_;
    std::optional<std::string> response_;
    std::map<std::string, std::string> headers_;
};

}  // namespace corvane
