/*
 * Runs one engine web request as a coroutine routine: the public entry rejects a missing builder
 * at once, in the caller's own stack, and everything after that happens inside the routine.
 */
#include "services/networking/WebRequestHelper.hpp"

#include <memory>
#include <stdexcept>

#include "engine/Routines.hpp"

namespace corvane {

namespace {

// The parameters are taken by value so that the coroutine owns them across the frames it waits.
async::Task<void> Run(std::string url, std::string method, std::function<void(engine::WebRequest&)> buildRequest,
                      std::function<void(const StavoWebResponse&)> onComplete) {
    auto request = std::make_unique<engine::WebRequest>(std::move(url), std::move(method));
    buildRequest(*request);
    request->SendWebRequest();
    engine::WebRequest* raw = request.get();
    while (!raw->isDone()) co_await async::Yield();
    // The copy must precede Dispose, because onComplete runs after the engine request is gone.
    const StavoWebResponse response(*request);
    request->Dispose();
    if (onComplete) onComplete(response);
}

}  // namespace

void WebRequestHelper::SendWebRequest(std::string url, std::string method,
                                      std::function<void(engine::WebRequest&)> buildRequest,
                                      std::function<void(const StavoWebResponse&)> onComplete) {
    if (!buildRequest) throw std::invalid_argument("SendWebRequest: buildRequest is required");
    engine::Routines::Start(Run(std::move(url), std::move(method), std::move(buildRequest), std::move(onComplete)));
}

}  // namespace corvane
