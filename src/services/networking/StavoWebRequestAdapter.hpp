#pragma once

#include <memory>

#include "engine/web/WebRequest.hpp"
#include "services/networking/IWebRequest.hpp"

namespace corvane {

// IWebRequest over one engine web request, created empty with a buffering download handler so that the
// body text is always kept. The adapter owns the engine request.
class StavoWebRequestAdapter final : public IWebRequest {
public:
    StavoWebRequestAdapter();

    std::string Url() const override { return request_->url(); }
    void Url(const std::string& value) override { request_->SetUrl(value); }
    int Timeout() const override { return request_->timeout(); }
    void Timeout(int value) override { request_->SetTimeout(value); }
    std::string Method() const override { return request_->method(); }
    void Method(const std::string& value) override { request_->SetMethod(value); }
    bool IsDone() const override { return request_->isDone(); }
    void SendWebRequest() override { request_->SendWebRequest(); }
    void Dispose() override { request_->Dispose(); }

    engine::WebRequest& Request() { return *request_; }

private:
    std::unique_ptr<engine::WebRequest> request_;
};

}  // namespace corvane
