#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct Contexts;
class IWebResponse;

// The data-deletion request of the privacy settings: one DELETE to the endpoint of the app configuration
// with the key and version headers and the ids as GUIDs. Nothing personal is logged: the lines say only
// which values are present, never the e-mail, an id or the key.
class GdprOptOutHelper {
public:
    static constexpr const char* Method = "DELETE";
    // The whole exchange may take this long before it counts as failed (the loading overlay waits for it).
    static constexpr int TimeoutSeconds = 30;

    // Builds and sends the request; `onComplete` receives the response on the main thread. An endpoint that
    // is missing, not https, or plain http to anything but this machine is refused: the reason is logged and
    // `onComplete` receives a failure without anything being sent.
    static void SendDeleteDataRequest(Contexts& contexts, const std::string& email, const std::string& mainId,
                                      const std::string& secondaryId, const std::string& platform,
                                      std::function<void(const IWebResponse&)> onComplete);

    // The GUID in its 36-character hyphenated lower-case form when the input is one (32 hexadecimal digits,
    // with or without hyphens, braces or parentheses), else nothing (a warning without the input).
    static std::optional<std::string> ParseToGuid(std::string_view input);

    // Why the endpoint cannot take the request, or nothing when it can.
    static std::optional<std::string> RefusalOf(std::string_view url);
};

}  // namespace corvane
