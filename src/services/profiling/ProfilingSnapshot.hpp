#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/logging/TypeName.hpp"
#include "services/profiling/ProfilingFrameData.hpp"
#include "services/profiling/ProfilingSnapshotItem.hpp"

namespace corvane {

// The whole start-up measurement: total duration, the measurements in the order they ended, the frame marks.
class ProfilingSnapshot {
public:
    double Duration = 0.0;
    std::vector<ProfilingSnapshotItem> Items;
    std::vector<ProfilingFrameData> Frames;

    // The first item whose name is `simpleName`, or null.
    const ProfilingSnapshotItem* GetItem(std::string_view simpleName) const;
    template <typename T>
    const ProfilingSnapshotItem* GetItem() const {
        return GetItem(SimpleName(TypeName<T>()));
    }

    // The snapshot as a plain object: fields in declaration order, lists as arrays of objects.
    nlohmann::ordered_json ToJson() const;

    // The last segment of a printable full name ("Qor.CellView" -> "CellView").
    static std::string SimpleName(std::string_view fullName);
};

}  // namespace corvane
