#pragma once

#include <memory>

#include "services/networking/IWebRequest.hpp"
#include "services/networking/IWebResponse.hpp"

namespace corvane {

class IWebResponseFactory {
public:
    virtual ~IWebResponseFactory() = default;
    // The response of a finished request made by the same factory.
    virtual std::unique_ptr<IWebResponse> NewWebResponseInstance(IWebRequest& request) = 0;

protected:
    IWebResponseFactory() = default;
};

}  // namespace corvane
