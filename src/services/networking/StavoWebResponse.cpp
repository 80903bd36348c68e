#include "services/networking/StavoWebResponse.hpp"

namespace corvane {

StavoWebResponse::StavoWebResponse(const engine::WebRequest& request)
    : success_(request.result() != engine::WebRequestResult::ConnectionError &&
               request.result() != engine::WebRequestResult::ProtocolError),
      status_(request.responseCode()),
      headers_(request.GetResponseHeaders()) {
    if (!request.error().empty()) error_ = request.error();
    if (request.downloadHandler()) response_ = request.downloadHandler()->text();
}

}  // namespace corvane
