/*
 * Reads the current link's query and removes the link when it is too long or cannot be parsed, so
 * an empty result means there is no link left to handle.
 */
#include "services/deeplinks/DynamicLinkQuery.hpp"

#include <exception>
#include <string>

#include "engine/Console.hpp"
#include "model/app/AppContext.hpp"
#include "services/logging/LogText.hpp"

namespace corvane {

std::optional<QueryParameters> DynamicLinkQuery::ParseOrDrop(AppContext& app) {
    if (!app.hasDynamicLink()) return std::nullopt;
    // A copy, because the warnings below still need the text after the link has been removed.
    const std::string link = app.dynamicLink().Value;
    if (link.size() > MaxLinkBytes) {
        app.RemoveDynamicLink();
        // Only the first 100 code points are logged, which bounds the length of the line.
        engine::Console::LogWarning(
            "Deep link dropped, it is longer than " + std::to_string(MaxLinkBytes) +
            " bytes: " + LogText::Escape(LogText::FirstCodePoints(LogText::ValidUtf8(link), 100)) + "...");
        return std::nullopt;
    }
    try {
        return HttpUtility::ParseQueryString(link, true);
    } catch (const std::exception& e) {
        app.RemoveDynamicLink();
        engine::Console::LogWarning("Deep link dropped, its query cannot be read (" + std::string(e.what()) +
                                    "): " + LogText::Escape(link));
        return std::nullopt;
    }
}

}  // namespace corvane
