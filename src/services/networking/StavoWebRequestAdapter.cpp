#include "services/networking/StavoWebRequestAdapter.hpp"

namespace corvane {

StavoWebRequestAdapter::StavoWebRequestAdapter() : request_(std::make_unique<engine::WebRequest>()) {
    request_->SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
}

}  // namespace corvane
