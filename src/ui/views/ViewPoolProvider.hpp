#pragma once

#include <functional>
#include <string>

namespace corvane {

class Contexts;
class IView;

// Hands out pooled views: one pool per asset name, held by an ObjectPool entity that is made on the first
// request for that name (with the factory of that request). The view is placed under the parent (keeping its
// world position), or at the scene root without one, as the last sibling so that it draws in front.
class ViewPoolProvider {
public:
    using Factory = std::function<IView*()>;

    // Whether the pool of `key` exists (GetView then needs no factory).
    static bool HasPool(Contexts& contexts, const std::string& key);
    // The view, or null when the pool was empty and the factory made none.
    static IView* GetView(Contexts& contexts, const std::string& key, const Factory& factory, IView* parent);
};

}  // namespace corvane
