#pragma once

// Describes a context: its name (also its text form), the component names in index order (used in texts:
// matchers, entities, errors) and the component classes in index order.
//
//   ecs::ContextInfo info{"GameState", {"Destroyed", "Score"}, {&typeid(DestroyedComponent), &typeid(ScoreComponent)}};

#include <string>
#include <typeinfo>
#include <vector>

namespace ecs {

struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<const std::type_info*> componentTypes;
};

}  // namespace ecs
