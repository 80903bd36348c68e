#include "services/deeplinks/AbstractDynamicLinkProcessor.hpp"

#include <exception>

#include "engine/Console.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/deeplinks/HttpUtility.hpp"

namespace corvane {

void AbstractDynamicLinkProcessor::Process(Contexts& contexts) {
    AppContext& app = *contexts.app;
    if (!app.hasDynamicLink()) return;
    QueryParameters query;
    try {
        query = HttpUtility::ParseQueryString(app.dynamicLink().Value, true);
    } catch (const std::exception& e) {
        engine::Console::LogWarning(std::string("Deep link ignored: ") + e.what());
        return;
    }
    const std::vector<std::string> keys = RequiredKeys();
    for (const std::string& key : keys)
        if (!query.ContainsKey(key)) return;
    app.RemoveDynamicLink();
    Data.clear();
    for (const std::string& key : keys) Data[key] = *query.Find(key);
    Execute(contexts);
}

}  // namespace corvane
