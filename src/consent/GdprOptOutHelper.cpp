/*
 * Checks the configured endpoint, builds the deletion body and sends it, reporting the outcome
 * through one callback. SendDeleteDataRequest first asks RefusalOf about the URL and tests the
 * header values; a refusal is answered on the spot with a RefusedResponse, so the caller can treat
 * it like a failed exchange. Otherwise ParseToGuid brings both ids into one form,
 * DeleteDataRequestData turns them into JSON and WebRequestHelper carries out the exchange.
 */
#include "consent/GdprOptOutHelper.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <utility>

#include "consent/DeleteDataRequestData.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/logging/LogManager.hpp"
#include "services/networking/IWebResponse.hpp"
#include "services/networking/StavoWebResponse.hpp"
#include "services/networking/WebRequestHelper.hpp"

namespace corvane {

namespace {

// Created on first use, so it does not depend on the order in which static objects are set up.
std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = LogManager::GetLogger<GdprOptOutHelper>();
    return logger;
}

const char* Presence(const std::optional<std::string>& value) { return value ? "present" : "absent"; }

// The answer to a request that was never sent.
class RefusedResponse final : public IWebResponse {
public:
    explicit RefusedResponse(std::string reason) : error_(std::move(reason)) {}
    bool Success() const override { return false; }
    const std::optional<std::string>& Error() const override { return error_; }
    const std::optional<std::string>& Response() const override { return response_; }
    const std::map<std::string, std::string>& ResponseHeaders() const override { return headers_; }

private:
    std::optional<std::string> error_;
    // Stays empty; it is a member because Response returns a reference, which must not point to a
    // temporary.
    std::optional<std::string> response_;
    std::map<std::string, std::string> headers_;
};

// The cast is needed because isxdigit is undefined for negative values, which a plain char may
// hold.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 2;  // "127" and the one being read
    bool digit = false;
    for (char c : host.substr(4)) {
        if (c == '.') {
            // An empty part is refused, as in "127..0.1".
            if (!digit) return false;
            ++parts;
            digit = false;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else {
            return false;
        }
    }
    // Testing `digit` again refuses a trailing dot, as in "127.0.0.".
    return parts == 4 && digit;
}

const std::string& ZeroGuid() {
    static const std::string zero = "00000000-0000-0000-0000-000000000000";
    return zero;
}

}  // namespace

std::optional<std::string> GdprOptOutHelper::ParseToGuid(std::string_view input) {
    std::string_view text = input;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // Brackets come off only as a matching pair around the 36-character form. A mixed pair stays
    // on and fails the length tests below.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        text = text.substr(1, 36);
    std::string digits;
    if (text.size() == 32) {
        if (std::all_of(text.begin(), text.end(), IsHex)) digits = text;
    } else if (text.size() == 36) {
        bool ok = true;
        // Hyphens must stand at exactly these four positions, which gives groups of 8, 4, 4, 4 and
        // 12 digits.
        for (std::size_t i = 0; i < text.size() && ok; ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            ok = hyphen ? text[i] == '-' : IsHex(text[i]);
            if (ok && !hyphen) digits.push_back(text[i]);
        }
        // Drops the digits gathered before the bad character, so that the one length test below
        // covers both forms.
        if (!ok) digits.clear();
    }
    if (digits.size() != 32) {
        // The input itself is an identifier of the player: the line only says that one was dropped.
        Logger()->warn("An input of {0} characters could not be parsed to a GUID and is left out", input.size());
        return std::nullopt;
    }
    // Both accepted forms end in the same lower-case text, which the comparison with ZeroGuid
    // relies on.
    const std::string lower = Lower(digits);
    return lower.substr(0, 8) + "-" + lower.substr(8, 4) + "-" + lower.substr(12, 4) + "-" + lower.substr(16, 4) + "-" +
           lower.substr(20);
}

std::optional<std::string> GdprOptOutHelper::RefusalOf(std::string_view url) {
    if (url.empty()) return "no deletion endpoint is configured";
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return "the deletion endpoint is not an http(s) address";
    // Schemes are case-insensitive, so "HTTPS" is accepted too.
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    if (scheme == "https") return std::nullopt;
    if (scheme != "http") return "the deletion endpoint is not an https address";
    std::string_view rest = url.substr(schemeEnd + 3);
    // Cut first, so that an '@' or ':' in the path or query is not taken for part of the host
    // section.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // What stands before the last '@' is user information. Without this step "localhost:1@other"
    // would be read as the host "localhost" instead of "other".
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // The port follows the last colon, except inside an IPv6 literal.
    const std::size_t colon = rest.rfind(':');
    // In "[::1]:8080" no ']' follows the last colon, so the port is cut; in "[::1]" one does, and
    // the literal stays whole.
    if (colon != std::string_view::npos && rest.find(']', colon) == std::string_view::npos)
        rest = rest.substr(0, colon);
    if (IsLoopbackHost(Lower(rest))) return std::nullopt;
    return "the deletion endpoint is plain http to another machine; only https is allowed";
}

void GdprOptOutHelper::SendDeleteDataRequest(Contexts& contexts, const std::string& email, const std::string& mainId,
                                             const std::string& secondaryId, const std::string& platform,
                                             std::function<void(const IWebResponse&)> onComplete) {
    const IAppConfig* config =
        contexts.config && contexts.config->hasAppConfig() ? contexts.config->appConfig().value : nullptr;
    static const std::string none;
    const std::string& url = config ? config->GdprDeleteDataUrl() : none;
    // Without a configuration the URL is empty and is refused here, so `config` is known to be
    // non-null wherever it is used below.
    std::optional<std::string> refusal = RefusalOf(url);
    // A line break in a header value would end that header and let the rest be read as another
    // one.
    const auto breaks = [](const std::string& value) { return value.find_first_of("\r\n") != std::string::npos; };
    if (!refusal && (breaks(config->GdprDeleteDataKey()) || breaks(config->GdprDeleteDataVersion())))
        refusal = "the configured key or version holds a line break";
    if (refusal) {
        Logger()->warn("The data-deletion request was not sent: {0}", *refusal);
        // The response is a temporary that lives only for this call, so the callback must not keep
        // a reference to it.
        if (onComplete) onComplete(RefusedResponse(*refusal));
        return;
    }
    DeleteDataRequestData data;
    data.EmailAddress = email;
    // An id that is not a GUID becomes an absent member; the request still goes out with the other
    // values.
    data.Idfv = ParseToGuid(secondaryId);
    data.AdvertisingId = ParseToGuid(mainId);
    // A device that gives no advertising id reports all zeros: that is no id at all.
    if (data.AdvertisingId == ZeroGuid()) data.AdvertisingId.reset();
    data.Platform = platform;
    Logger()->debug("Sending Delete Data Request: Main Id: {0} - Secondary Id: {1}", Presence(data.AdvertisingId),
                    Presence(data.Idfv));
    std::string body = data.ToJson();
    // Key and version are copied so that the setup callback owns its values whenever it runs.
    const std::string key = config->GdprDeleteDataKey();
    const std::string version = config->GdprDeleteDataVersion();
    WebRequestHelper::SendWebRequest(
        url, Method,
        [body = std::move(body), key, version](engine::WebRequest& request) {
            request.SetBody(body);
            request.SetRequestHeader("Content-Type", "application/json");
            request.SetRequestHeader("x-api-key", key);
            request.SetRequestHeader("x-api-version", version);
            request.SetTimeout(TimeoutSeconds);
        },
        [onComplete = std::move(onComplete)](const StavoWebResponse& response) {
            if (!response.Success())
                Logger()->warn("The data-deletion request failed (status {0})", response.StatusCode());
            if (onComplete) onComplete(response);
        });
}

}  // namespace corvane
