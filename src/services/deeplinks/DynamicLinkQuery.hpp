#pragma once

#include <optional>

#include "model/ContextsDecl.hpp"
#include "services/deeplinks/HttpUtility.hpp"

namespace corvane {

// The query of the App context's deep link, read the same way by every system that looks at the link.
class DynamicLinkQuery {
public:
    // The parsed query, or none when there is no link. A link whose query does not parse (a repeated key)
    // is removed from the App context with a warning naming the link and the fault, so that neither this
    // frame's other systems nor a later frame meet it again.
    // A link longer than MaxLinkBytes is dropped the same way.
    static std::optional<QueryParameters> ParseOrDrop(AppContext& app);

    static constexpr std::size_t MaxLinkBytes = 8 * 1024;
};

}  // namespace corvane
