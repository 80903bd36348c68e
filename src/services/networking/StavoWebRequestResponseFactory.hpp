#pragma once

#include "services/networking/IWebRequestResponseFactory.hpp"

namespace corvane {

// Makes StavoWebRequestAdapter requests and StavoWebResponse snapshots of them. No state.
class StavoWebRequestResponseFactory final : public IWebRequestResponseFactory {
public:
    std::unique_ptr<IWebRequest> NewWebRequestInstance() override;
    // std::invalid_argument when the request was not made by this kind of factory.
    std::unique_ptr<IWebResponse> NewWebResponseInstance(IWebRequest& request) override;
};

}  // namespace corvane
