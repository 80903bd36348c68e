#include "services/deeplinks/DynamicLinkQuery.hpp"

#include <exception>
#include <string>

#include "engine/Console.hpp"
#include "model/app/AppContext.hpp"

namespace corvane {

std::optional<QueryParameters> DynamicLinkQuery::ParseOrDrop(AppContext& app) {
    if (!app.hasDynamicLink()) return std::nullopt;
    const std::string link = app.dynamicLink().Value;
    try {
        return HttpUtility::ParseQueryString(link, true);
    } catch (const std::exception& e) {
        app.RemoveDynamicLink();
        engine::Console::LogWarning("Deep link dropped, its query cannot be read (" + std::string(e.what()) +
                                    "): " + link);
        return std::nullopt;
    }
}

}  // namespace corvane
