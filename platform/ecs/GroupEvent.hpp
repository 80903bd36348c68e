#pragma once

// Which group changes a collector gathers.

namespace ecs {

enum class GroupEvent { Added, Removed, AddedOrRemoved };

}  // namespace ecs
