#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "services/assets/IAssetCache.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

// Built-in resources of type T by name. A cached lookup remembers misses too, until Clear.
template <class T>
class ResourcesAssetCache final : public IAssetCache {
public:
    ResourcesAssetCache() : logger_("ResourcesAssetCache") {}

    std::shared_ptr<T> Load(bool cache, std::string_view name) {
        if (!cache) return Fetch(name);
        const auto found = assets_.find(name);
        if (found != assets_.end()) return found->second;
        std::shared_ptr<T> asset = Fetch(name);
        assets_.emplace(std::string(name), asset);
        return asset;
    }

    std::shared_ptr<void> LoadErased(bool cache, std::string_view name) override { return Load(cache, name); }
    void Clear() override { assets_.clear(); }
    std::size_t Count() const { return assets_.size(); }

private:
    // A component type is also found as that component of a template object of the same name.
    static std::shared_ptr<T> Fetch(std::string_view name) {
        std::shared_ptr<T> asset = engine::Resources::Load<T>(name);
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (!asset) {
                if (auto object = engine::Resources::Load<engine::GameObject>(name))
                    if (T* component = object->template GetComponent<T>()) return std::shared_ptr<T>(object, component);
            }
        }
        return asset;
    }

    std::map<std::string, std::shared_ptr<T>, std::less<>> assets_;
    LibraryLogger logger_;
};

}  // namespace corvane
