#pragma once

#include <memory>

#include "services/networking/IWebRequest.hpp"

namespace corvane {

class IWebRequestFactory {
public:
    virtual ~IWebRequestFactory() = default;
    virtual std::unique_ptr<IWebRequest> NewWebRequestInstance() = 0;

protected:
    IWebRequestFactory() = default;
};

}  // namespace corvane
