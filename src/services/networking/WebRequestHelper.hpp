#pragma once

#include <functional>
#include <string>

#include "engine/web/WebRequest.hpp"
#include "services/networking/StavoWebResponse.hpp"

namespace corvane {

// One-shot web requests run as engine routines on the main thread.
class WebRequestHelper {
public:
    // Creates an engine request with `url` and `method` (no handlers, no time-out, no headers), lets
    // `buildRequest` shape it, sends it and waits frame by frame; then hands the response snapshot to
    // `onComplete` and disposes the request. When `buildRequest` or the sending raises, the request is
    // disposed, `onComplete` is not called and the error goes to the engine's unhandled-error log.
    static void SendWebRequest(std::string url, std::string method,
                               std::function<void(engine::WebRequest&)> buildRequest,
                               std::function<void(const StavoWebResponse&)> onComplete);
};

}  // namespace corvane
