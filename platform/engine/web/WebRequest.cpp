/*
 * Runs HTTP requests through one libcurl multi handle that they share. SendWebRequest configures
 * an easy handle and enters the request in the pool's active list; PollAll then drives the
 * transfers, during which curl calls OnHeader and OnBody with the request as user pointer. When
 * curl reports a transfer as done, Finish turns its code, the HTTP status and the flags set by
 * OnBody into an outcome, and Fail stores that outcome and releases the handle. The pool holds raw
 * pointers, so a request must leave it before its memory goes, which the destructor does through
 * Dispose.
 */
#include "engine/web/WebRequest.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/StaticReset.hpp"

namespace engine {

namespace {

struct Pool {
    CURLM* multi = nullptr;
    std::vector<WebRequest*> active;
};

Pool& pool() {
    static Pool instance;
    static std::once_flag once;
    // If the initialiser throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        instance.multi = curl_multi_init();
        if (!instance.multi) throw std::runtime_error("WebRequest: the transfer pool could not be created");
        instance.active.reserve(32);
    });
    return instance;
}

// The addresses of the requests sent in this process (for checks of what left it), capped like the SDK records.
std::vector<std::string>& sentUrls() {
    // The initialiser runs on first use, so the reset hook is registered once.
    static std::vector<std::string> urls = [] {
        StaticReset::Register("engine.WebRequest.SentUrls", [] { WebRequest::ClearSentUrls(); });
        return std::vector<std::string>();
    }();
    return urls;
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string trim(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

// Owns what curl needs for one exchange. curl writes into errorBuffer and reads the header list
// without copying them, so both must live as long as the easy handle; the destructor therefore
// frees the handle first.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

WebRequest::WebRequest() = default;

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() { Dispose(); }

const std::vector<std::string>& WebRequest::SentUrls() { return sentUrls(); }

void WebRequest::ClearSentUrls() { sentUrls().clear(); }

void WebRequest::SetUrl(std::string url) { url_ = std::move(url); }
void WebRequest::SetMethod(std::string method) { method_ = std::move(method); }
void WebRequest::SetTimeout(int seconds) { timeout_ = std::max(0, seconds); }
void WebRequest::SetBody(std::string body) { body_ = std::move(body); }

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    // A line break would end the header line early, and a colon would end the name early. A
    // repeated name does not replace the earlier one: both entries are sent.
    if (name.empty() || hasLineBreak(name) || hasLineBreak(value) || name.find(':') != std::string_view::npos)
        throw std::invalid_argument("WebRequest: a header name or value may not hold a line break or be empty");
    requestHeaders_.emplace_back(std::string(name), std::string(value));
}

void WebRequest::SetDownloadHandler(std::unique_ptr<engine::DownloadHandler> handler) { handler_ = std::move(handler); }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    std::string key(name);
    // Matches the lower-case keys that OnHeader stores. The unsigned char parameter matters
    // because tolower is undefined for most negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = responseHeaders_.find(key);
    if (it == responseHeaders_.end()) return std::nullopt;
    return it->second;
}

void WebRequest::SendWebRequest() {
    if (sent_ || disposed_) throw std::logic_error("WebRequest: a request is sent once and not after Dispose");
    // Set before anything can fail, so a request whose start failed cannot be sent again either.
    sent_ = true;
    std::vector<std::string>& sent = sentUrls();
    // At 1024 entries the oldest 512 go, which leaves 513 after the push.
    if (sent.size() >= sentRecordLimit) sent.erase(sent.begin(), sent.begin() + sentRecordLimit / 2);
    sent.push_back(url_);
    auto& p = pool();
    transfer_ = std::make_unique<Transfer>();
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail(WebRequestResult::ConnectionError, "Could not create the transfer");
        return;
    }
    transfer_->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout_));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (method_ == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method_ == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        if (method_ != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
        if (method_ == "POST" || !body_.empty()) {
            // The size must be set before COPYPOSTFIELDS: curl copies that many bytes at once, and
            // without it the copy would stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body_.c_str());
        }
    }
    for (const auto& [name, value] : requestHeaders_) {
        // curl sends a header with no value when the line ends in a semicolon; "X-A:" would
        // instead tell it to leave that header out.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer_->headers = curl_slist_append(transfer_->headers, line.c_str());
    }
    if (transfer_->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    if (curl_multi_add_handle(p.multi, easy) != CURLM_OK) {
        Fail(WebRequestResult::ConnectionError, "Could not start the transfer");
        return;
    }
    p.active.push_back(this);
}

// Returning less than the bytes offered makes curl abort with a write error; the flag set just
// before lets Finish tell the reason. The total may reach exactly 8388608 bytes, and a chunk that
// would pass it never gets to the handler.
std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    if (request->bodyBytes_ + bytes > maxBodyBytes) {
        request->oversized_ = true;
        return 0;
    }
    request->bodyBytes_ += bytes;
    if (request->handler_ && !request->handler_->ReceiveData(std::string_view(data, bytes))) {
        request->refused_ = true;
        return 0;
    }
    return bytes;
}

// curl passes one complete header line per call. "Content-Type: text/html" is stored as
// "content-type" with the value "text/html"; of a repeated name the last value stays. The blank
// line that ends the headers has no colon and is skipped.
std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (the first, or one after a redirect): its headers replace the earlier ones.
        request->responseHeaders_.clear();
        request->statusLine_ = trim(line);
        return bytes;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    std::string name = trim(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!name.empty()) request->responseHeaders_[name] = trim(line.substr(colon + 1));
    return bytes;
}

void WebRequest::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = status;
    const auto curlCode = static_cast<CURLcode>(code);
    // An HTTP error outranks a refused body: a 404 whose body the handler refuses is a
    // ProtocolError. A 404 whose body passes the size limit still ends as a ConnectionError.
    if (status_ >= 400 && (curlCode == CURLE_OK || refused_)) {
        Fail(WebRequestResult::ProtocolError, statusLine_.empty() ? "HTTP " + std::to_string(status_) : statusLine_);
    } else if (curlCode == CURLE_OK) {
        Fail(WebRequestResult::Success, "");
    } else if (refused_) {
        Fail(WebRequestResult::DataProcessingError, "Failed to process the received data");
    } else if (oversized_) {
        Fail(WebRequestResult::ConnectionError, "Response body exceeds the limit of 8 MiB");
    } else {
        std::string text = transfer_->errorBuffer[0] ? transfer_->errorBuffer : curl_easy_strerror(curlCode);
        Fail(WebRequestResult::ConnectionError, std::move(text));
    }
}

// Records the outcome, success included, and takes the request out of the pool. The error text is
// a separate string, so it survives the release of errorBuffer. If curl never accepted the handle,
// the erase simply finds nothing.
void WebRequest::Fail(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    done_ = true;
    if (transfer_ && transfer_->easy) {
        auto& p = pool();
        curl_multi_remove_handle(p.multi, transfer_->easy);
        std::erase(p.active, this);
    }
    transfer_.reset();
}

void WebRequest::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // A finished request has already lost its transfer in Fail, so its result is left as it was. A
    // request that was never sent has no transfer either and stays not done.
    if (transfer_) {
        if (transfer_->easy) {
            auto& p = pool();
            curl_multi_remove_handle(p.multi, transfer_->easy);
            std::erase(p.active, this);
        }
        transfer_.reset();
        if (!done_) {
            result_ = WebRequestResult::ConnectionError;
            error_ = "Request aborted";
            done_ = true;
        }
    }
}

void WebRequest::PollAll() {
    auto& p = pool();
    if (p.active.empty()) return;
    int running = 0;
    curl_multi_perform(p.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(p.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is read out before Finish removes the handle, since that removal invalidates
        // the message.
        if (request && request->transfer_) request->Finish(static_cast<int>(message->data.result));
    }
}

std::size_t WebRequest::InFlight() { return pool().active.size(); }

// This just waits; the transfers advance at the next PollAll.
void WebRequest::WaitForActivity(int milliseconds) {
    auto& p = pool();
    if (p.active.empty()) return;
    curl_multi_poll(p.multi, nullptr, 0, milliseconds, nullptr);
}

}  // namespace engine
