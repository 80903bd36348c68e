#pragma once

#include <string>

#include "async/Task.hpp"
#include "engine/Behaviour.hpp"

namespace corvane {

// Demonstrates the retry wrapper from buttons: five actions, each a GET through the wrapper, run as
// fire-and-forget. Nothing in the game places it. The endpoints are settings.
class RetrySample : public engine::Cloneable<RetrySample, engine::Behaviour> {
public:
    // A test service answering at once, one answering 500, one answering late, and a host that does not resolve.
    std::string SuccessUrl = "http://127.0.0.1:8080/status/200";
    std::string FailureUrl = "http://127.0.0.1:8080/status/500";
    std::string DelayedUrl = "http://127.0.0.1:8080/delay/5";
    std::string MissingHostUrl = "http://host.invalid/";

    void SendSuccessfulRequest();
    void SendFailedRequest();
    void SendDelayedRequest();
    void SendExceptionRequest();
    void SendExceptionRequestWithHelperMethod();

    // The GET the actions run: the response's own text form ("{status} {body}"); a connection error raises.
    static async::Task<std::string> Get(std::string url);
};

}  // namespace corvane
