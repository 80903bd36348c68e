#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Built-in resources by name and type. Loaders (builders) are registered by name; Load builds an asset on
// first use and caches it; UnloadUnusedAssets drops cached assets nobody else holds.
class Resources {
public:
    template <class T>
    using Builder = std::function<std::shared_ptr<T>()>;

    // Replaces an earlier builder of the same name and type (and its cached asset).
    template <class T>
    static void Register(std::string name, Builder<T> builder) {
        RegisterErased(typeid(T), std::move(name), [b = std::move(builder)]() -> std::shared_ptr<void> { return b(); });
    }
    // Registers an existing asset.
    template <class T>
    static void Add(std::string name, std::shared_ptr<T> asset) {
        Register<T>(std::move(name), [asset] { return asset; });
    }
    // The asset of that name and type, or null when none is registered (or the builder gave null).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), name));
    }
    template <class T>
    static bool Exists(std::string_view name) {
        return ExistsErased(typeid(T), name);
    }

    // Drops every cached asset that only the cache holds; returns how many were dropped.
    static std::size_t UnloadUnusedAssets();
    static std::size_t unloadCalls();
    static std::size_t CachedCount();
    static void Reset();

private:
    static void RegisterErased(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> builder);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view name);
    static bool ExistsErased(std::type_index type, std::string_view name);
};

}  // namespace engine
