#include "services/networking/StavoWebRequestResponseFactory.hpp"

#include <stdexcept>

#include "services/networking/StavoWebRequestAdapter.hpp"
#include "services/networking/StavoWebResponse.hpp"

namespace corvane {

std::unique_ptr<IWebRequest> StavoWebRequestResponseFactory::NewWebRequestInstance() {
    return std::make_unique<StavoWebRequestAdapter>();
}

std::unique_ptr<IWebResponse> StavoWebRequestResponseFactory::NewWebResponseInstance(IWebRequest& request) {
    auto* adapter = dynamic_cast<StavoWebRequestAdapter*>(&request);
    if (!adapter) throw std::invalid_argument("NewWebResponseInstance: the request was made by another factory");
    return std::make_unique<StavoWebResponse>(adapter->Request());
}

}  // namespace corvane
