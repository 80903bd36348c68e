#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "async/Task.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/IAssetCache.hpp"
#include "services/assets/ResourcesAssetCache.hpp"

namespace corvane {

class Contexts;

// The one way features reach their assets: built-in resources by name (with an optional per-type cache) and
// addressable assets by reference or address, loaded or copied under a parent. Addressable loads hand their
// handle to the caller, who owns its release. Main thread only.
class Assets {
public:
    // The catalog collection held by the Config context's unique AddressableAssetsCatalog component.
    template <class TContexts = Contexts>
    static AddressableAssetsCatalogCollection* CatalogCollection() {
        return GetCatalogCollection(TContexts::sharedInstance());
    }
    template <class TContexts>
    static AddressableAssetsCatalogCollection* GetCatalogCollection(TContexts& contexts) {
        return contexts.config->addressableAssetsCatalog().Value;
    }

    // The built-in resource `name` of type T through T's cache (made on first use); null when none exists.
    template <class T>
    static std::shared_ptr<T> Load(bool cache, std::string_view name) {
        return CacheOf<T>().Load(cache, name);
    }

    // Load, then a copy named exactly like the asset, under the parent. T is GameObject or a component type.
    // An error while copying is written to the engine's error log with the asset's name and raised again.
    template <class T>
    static auto Instantiate(bool cache, std::string_view name, engine::Transform* parent = nullptr) {
        const std::shared_ptr<T> asset = Load<T>(cache, name);
        try {
            if (!asset) throw std::runtime_error("The Object you want to instantiate is null.");
            return Copy(*asset, parent);
        } catch (const std::exception& error) {
            LogCopyError(error, name);
            throw;
        }
    }

    // Starts the addressable load, hands the handle out, blocks until it has finished and returns the asset
    // (null when the load failed).
    template <class T>
    static T* LoadAssetReference(const engine::AssetReference& reference, engine::AsyncOperationHandle<T*>& handle) {
        handle = engine::Addressables::LoadAssetAsync<T>(reference);
        return handle.WaitForCompletion();
    }
    template <class T>
    static T* LoadAssetReference(const std::string& address, engine::AsyncOperationHandle<T*>& handle) {
        handle = engine::Addressables::LoadAssetAsync<T>(address);
        return handle.WaitForCompletion();
    }
    // Starts the load and hands the handle out.
    template <class T>
    static void LoadAssetAsync(const engine::AssetReference& reference, engine::AsyncOperationHandle<T*>& handle) {
        handle = engine::Addressables::LoadAssetAsync<T>(reference);
    }

    // LoadAssetReference, then a copy under the parent named like the asset. Instantiating nothing (a failed
    // load) is an error raised to the caller.
    template <class T = engine::GameObject>
    static T* InstantiateAssetReference(const engine::AssetReference& reference,
                                        engine::AsyncOperationHandle<T*>& handle, engine::Transform* parent) {
        T* asset = LoadAssetReference<T>(reference, handle);
        if (!asset) throw std::runtime_error("The Object you want to instantiate is null: " + reference.RuntimeKey());
        return Copy(*asset, parent);
    }

    // Starts the load; the task awaits it, then copies under the parent and yields the copy.
    template <class T = engine::GameObject>
    static std::pair<async::Task<T*>, engine::AsyncOperationHandle<T*>> InstantiateAssetReferenceAsync(
        const engine::AssetReference& reference, engine::Transform* parent) {
        engine::AsyncOperationHandle<T*> handle = engine::Addressables::LoadAssetAsync<T>(reference);
        return {InstantiateAssetReferenceAsync<T>(handle, parent), handle};
    }
    template <class T = engine::GameObject>
    static async::Task<T*> InstantiateAssetReferenceAsync(engine::AsyncOperationHandle<T*> handle,
                                                          engine::Transform* parent) {
        return InstantiateWhenLoaded<T>(handle.Task(), engine::ObjectRef<engine::Transform>(parent), parent != nullptr);
    }

    // Clears every per-type cache, then forgets them.
    static void ClearCaches();
    // Forgets the per-type caches without clearing them (the static reset hook).
    static void StaticReload();
    static std::size_t CacheCount();

private:
    template <class T>
    static ResourcesAssetCache<T>& CacheOf() {
        auto& caches = Caches();
        auto found = caches.find(typeid(T));
        if (found == caches.end()) found = caches.emplace(typeid(T), std::make_unique<ResourcesAssetCache<T>>()).first;
        return static_cast<ResourcesAssetCache<T>&>(*found->second);
    }

    static engine::GameObject* Copy(const engine::GameObject& asset, engine::Transform* parent) {
        return engine::GameObject::Instantiate(asset, parent);
    }
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* Copy(const T& asset, engine::Transform* parent) {
        return engine::GameObject::Instantiate<T>(asset, parent);
    }

    template <class T>
    static async::Task<T*> InstantiateWhenLoaded(async::Task<T*> load, engine::ObjectRef<engine::Transform> parent,
                                                 bool hasParent) {
        T* asset = co_await load;
        if (!asset) throw std::runtime_error("The Object you want to instantiate is null.");
        if (hasParent && !parent) throw std::runtime_error("The parent to instantiate under has been destroyed.");
        co_return Copy(*asset, parent.get());
    }

    static void LogCopyError(const std::exception& error, std::string_view name);
    static std::unordered_map<std::type_index, std::unique_ptr<IAssetCache>>& Caches();
};

}  // namespace corvane
