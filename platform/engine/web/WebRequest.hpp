#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/DownloadHandler.hpp"

namespace engine {

enum class WebRequestResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4,
};

// One HTTP(S) request on the engine's shared transfer pool (libcurl's multi interface). SendWebRequest only
// starts it; the frame host polls every request in flight once per frame on the main thread (PollAll), so
// a request's completion is seen on the main thread and never blocks a frame (name resolution runs on the
// library's own resolver thread). Main thread only.
//
// Rules held for every request: only http and https, also after redirects (at most 8 are followed);
// certificates are checked; a body beyond 8 MiB ends the request with a connection error; a header whose
// name or value holds a line break is refused (std::invalid_argument). A status of 400 or more is a protocol
// error; a body the download handler refuses is a data-processing error.
class WebRequest {
public:
    static constexpr std::size_t maxBodyBytes = 8u * 1024u * 1024u;
    static constexpr long maxRedirects = 8;

    WebRequest();
    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    void SetUrl(std::string url);
    // "GET" unless set.
    const std::string& method() const { return method_; }
    void SetMethod(std::string method);
    // Whole seconds for the whole exchange; 0 means none.
    int timeout() const { return timeout_; }
    void SetTimeout(int seconds);
    // The request body (sent with any method that is not GET or HEAD).
    void SetBody(std::string body);
    const std::string& body() const { return body_; }
    void SetRequestHeader(std::string_view name, std::string_view value);
    // Null means the body is not kept.
    void SetDownloadHandler(std::unique_ptr<engine::DownloadHandler> handler);
    engine::DownloadHandler* downloadHandler() const { return handler_.get(); }

    // Starts the exchange (std::logic_error when already sent or disposed). A URL that is not http(s)
    // finishes at the next poll with a connection error.
    void SendWebRequest();
    bool isDone() const { return done_; }
    WebRequestResult result() const { return result_; }
    // The HTTP status of the last response (0 before one arrived).
    long responseCode() const { return status_; }
    // Empty when there is none.
    const std::string& error() const { return error_; }
    // Response headers by lower-case name (the last response's, after redirects).
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::map<std::string, std::string>& GetResponseHeaders() const { return responseHeaders_; }

    // Stops the exchange if it still runs and releases its resources; the outcome stays readable.
    void Dispose();
    bool isDisposed() const { return disposed_; }

    // Moves every request in flight on and finishes those that completed. The frame host calls it once per
    // frame; with nothing in flight it returns at once.
    static void PollAll();
    static std::size_t InFlight();
    // With requests in flight, blocks until one of them has news or `milliseconds` passed; otherwise
    // returns at once. For hosts whose frames run faster than real time (headless runs).
    static void WaitForActivity(int milliseconds);

    // The address of every request sent since the start or the last clear (the static reset clears it), oldest
    // first; past sentRecordLimit the older half is dropped. Main thread only.
    static constexpr std::size_t sentRecordLimit = 1024;
    static const std::vector<std::string>& SentUrls();
    static void ClearSentUrls();

private:
    struct Transfer;

    void Finish(int code);
    void Fail(WebRequestResult result, std::string error);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string url_;
    std::string method_ = "GET";
    std::string body_;
    int timeout_ = 0;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::unique_ptr<engine::DownloadHandler> handler_;
    std::unique_ptr<Transfer> transfer_;
    std::map<std::string, std::string> responseHeaders_;
    std::string statusLine_;
    std::string error_;
    std::size_t bodyBytes_ = 0;
    long status_ = 0;
    WebRequestResult result_ = WebRequestResult::InProgress;
    bool sent_ = false;
    bool done_ = false;
    bool disposed_ = false;
    bool refused_ = false;
    bool oversized_ = false;
};

}  // namespace engine
