#pragma once

#include <string>

namespace corvane {

// A one-shot web request behind an interface, so that a service can be handed another implementation.
// Disposable: Dispose releases the underlying request.
class IWebRequest {
public:
    virtual ~IWebRequest() = default;

    virtual std::string Url() const = 0;
    virtual void Url(const std::string& value) = 0;
    // Whole seconds; 0 means none.
    virtual int Timeout() const = 0;
    virtual void Timeout(int value) = 0;
    virtual std::string Method() const = 0;
    virtual void Method(const std::string& value) = 0;
    // True once the request has finished, whatever the outcome.
    virtual bool IsDone() const = 0;
    // Starts the request and returns at once; the caller polls IsDone.
    virtual void SendWebRequest() = 0;
    virtual void Dispose() = 0;

protected:
    IWebRequest() = default;
};

}  // namespace corvane
