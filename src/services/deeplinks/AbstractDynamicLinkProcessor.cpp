/*
 * Matches the current deep link against the processor's required keys and, on a full match,
 * consumes the link before handing its values to Execute.
 */
#include "services/deeplinks/AbstractDynamicLinkProcessor.hpp"

#include <optional>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/deeplinks/DynamicLinkQuery.hpp"

namespace corvane {

void AbstractDynamicLinkProcessor::Process(Contexts& contexts) {
    AppContext& app = *contexts.app;
    const std::optional<QueryParameters> query = DynamicLinkQuery::ParseOrDrop(app);
    if (!query) return;
    const std::vector<std::string> keys = RequiredKeys();
    // A missing key leaves the link in place, so another processor can still match it.
    for (const std::string& key : keys)
        if (!query->ContainsKey(key)) return;
    app.RemoveDynamicLink();
    Data.clear();
    // The query owns its strings, so it outlives the removed link, and the check above guarantees
    // that Find is not null.
    for (const std::string& key : keys) Data[key] = *query->Find(key);
    Execute(contexts);
}

}  // namespace corvane
