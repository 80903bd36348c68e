#include "services/networking/RetrySample.hpp"

#include <memory>
#include <stdexcept>

#include "async/FireAndForget.hpp"
#include "engine/Console.hpp"
#include "engine/web/WebRequest.hpp"
#include "services/logging/StavoLogger.hpp"
#include "services/networking/NetworkingExtensions.hpp"

namespace corvane {

namespace {

async::Task<void> RunAndLog(async::Task<std::string> request) {
    const std::string text = co_await request;
    engine::Console::Log(text);
}

std::function<async::Task<std::string>()> GetOf(const std::string& url) {
    return [url] { return RetrySample::Get(url); };
}

void Run(async::Task<std::string> request) { async::FireAndForget(RunAndLog(std::move(request)), nullptr, true); }

}  // namespace

async::Task<std::string> RetrySample::Get(std::string url) {
    auto request = std::make_shared<engine::WebRequest>(std::move(url), "GET");
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
    request->SendWebRequest();
    while (!request->isDone()) co_await async::Yield();
    if (request->result() == engine::WebRequestResult::ConnectionError) throw std::runtime_error(request->error());
    co_return std::to_string(request->responseCode()) + " " + request->downloadHandler()->text();
}

void RetrySample::SendSuccessfulRequest() {
    engine::Console::Log("Sending request that will succeed");
    Run(NetworkingExtensions::RetryOnException<std::string>(GetOf(SuccessUrl), 5, [](int i) { return 2.0f * i; }));
}

void RetrySample::SendFailedRequest() {
    engine::Console::Log("Sending request that will fail");
    Run(NetworkingExtensions::RetryOnException<std::string>(GetOf(FailureUrl), 5, [](int i) { return 2.0f * i; }));
}

void RetrySample::SendDelayedRequest() {
    engine::Console::Log("Sending request that will be late");
    Run(NetworkingExtensions::RetryOnException<std::string>(GetOf(DelayedUrl), 5, [](int i) { return 2.0f * i; }));
}

void RetrySample::SendExceptionRequest() {
    engine::Console::Log("Sending request to URI that doesn't exist");
    Run(NetworkingExtensions::RetryOnException<std::string>(
        GetOf(MissingHostUrl), 5, [](int i) { return 0.1f * i; }, std::make_shared<StavoLogger>()));
}

void RetrySample::SendExceptionRequestWithHelperMethod() {
    engine::Console::Log("Sending request to URI that doesn't exist");
    Run(NetworkingExtensions::RetryOnExceptionWithConstantDelay<std::string>(GetOf(MissingHostUrl), 5, 3.0f));
}

}  // namespace corvane
