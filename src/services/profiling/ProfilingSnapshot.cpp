/*
 * Finds measurements by name, turns the snapshot into JSON and shortens full type names to the
 * form the lookup compares against.
 */
#include "services/profiling/ProfilingSnapshot.hpp"

namespace corvane {

// The pointer refers into Items, so appending another item may invalidate it.
const ProfilingSnapshotItem* ProfilingSnapshot::GetItem(std::string_view simpleName) const {
    for (const ProfilingSnapshotItem& item : Items)
        if (item.Name == simpleName) return &item;
    return nullptr;
}

nlohmann::ordered_json ProfilingSnapshot::ToJson() const {
    // Created as an array explicitly, so that an empty list is written as [] and not null.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const ProfilingSnapshotItem& item : Items) items.push_back(item.ToJson());
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const ProfilingFrameData& frame : Frames) frames.push_back(frame.ToJson());
    nlohmann::ordered_json json;
    json["Duration"] = Duration;
    json["Items"] = std::move(items);
    json["Frames"] = std::move(frames);
    return json;
}

std::string ProfilingSnapshot::SimpleName(std::string_view fullName) {
    // Template arguments may hold dots of their own; the simple name is the segment after the last dot
    // outside angle brackets.
    int depth = 0;
    // For "A.Box<B.C>" the first dot sets start to 2 and the one at depth 1 is skipped, giving
    // "Box<B.C>". Without a dot the whole name is returned.
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == '.' && depth == 0)
            start = i + 1;
    }
    return std::string(fullName.substr(start));
}

}  // namespace corvane
