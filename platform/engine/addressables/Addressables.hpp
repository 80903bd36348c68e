#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "engine/addressables/ResourceLocation.hpp"

namespace engine {

// The addressable asset system: a catalog of assets by address and label (a JSON file in the data folder),
// asynchronous loads that hand out handles, reference counting per asset, instantiation and release.
//
// Every asset loads as a template object that is never active: prefabs are built by a C++ builder registered
// under the asset's name; configuration objects are JSON files read into a component of a registered kind;
// text files become a TextAsset component and images a SpriteAsset component. Loading with a component type gives that component of the loaded
// object, and an asset without one fails the load. A copy made with GameObject::Instantiate bears the
// asset's name and runs its callbacks once it is whole.
//
// Loads finish in the next frame (or at once through WaitForCompletion). Every location counts as on the
// device except for what the catalog declares as download size. Main thread only.
//
// Catalog file:
//   { "assets": [ { "address": "View/AppCamera", "name": "AppCamera", "kind": "prefab",
//                   "labels": ["critical"], "bundles": ["view_assets"], "downloadSize": 0 },
//                 { "address": "Configs/App", "name": "AppConfig", "kind": "config",
//                   "type": "ScriptableAppConfig", "file": "configs/app.json" },
//                 { "address": "Text/base", "name": "base", "kind": "text", "file": "text/base.txt" } ],
//     "bundles": { "view_assets": { "downloadSize": 0 } },
//     "assetPacks": { "view_assets": "base_pack" } }
// "name" defaults to the address; files are relative to the catalog's folder.
class Addressables {
public:
    using PrefabBuilder = std::function<void(GameObject& root)>;
    using ConfigReader = std::function<void(GameObject& root, const nlohmann::json& data)>;

    enum class FailureKind {
        Error,   // a plain load error
        Remote,  // a remote-provider error (content that had to be downloaded did not arrive)
    };

    // Catalog. A catalog that cannot be read is logged and leaves the previous one in place (false).
    static bool LoadCatalog(const std::string& path);
    static bool LoadCatalogFromJson(const nlohmann::json& catalog, const std::string& baseDirectory);
    // As above; `source` names the catalog in the error logged when it is malformed.
    static bool LoadCatalogFromJson(const nlohmann::json& catalog, const std::string& baseDirectory,
                                    const std::string& source);
    // The catalog read by InitializeAsync when none is loaded (default: <dataPath>/addressables/catalog.json).
    static void SetCatalogPath(std::string path);
    static AsyncOperationHandle<bool> InitializeAsync();
    static bool IsInitialized();

    // Builders of prefabs, by asset name (a later registration replaces an earlier one).
    static void RegisterPrefab(std::string name, PrefabBuilder builder);
    // A prefab whose root is a UI rectangle (screens and popups that move and size themselves on a canvas).
    static void RegisterUiPrefab(std::string name, PrefabBuilder builder);
    static bool HasPrefab(const std::string& name);
    // Readers of configuration objects, by the catalog's "type".
    static void RegisterConfig(std::string type, ConfigReader reader);
    template <class T>
    static void RegisterConfig(std::string type, std::function<void(T&, const nlohmann::json&)> read) {
        RegisterConfig(std::move(type), [read = std::move(read)](GameObject& root, const nlohmann::json& data) {
            T& component = root.AddComponent<T>();
            if (read) read(component, data);
        });
    }

    // Loads. T is GameObject (the loaded object) or a component type (that component of it).
    template <class T>
    static AsyncOperationHandle<T*> LoadAssetAsync(const std::string& address);
    template <class T>
    static AsyncOperationHandle<T*> LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync<T>(reference.RuntimeKey());
    }
    template <class T>
    static AsyncOperationHandle<T*> LoadAssetAsync(const ResourceLocation& location) {
        return LoadAssetAsync<T>(location.PrimaryKey);
    }
    // The locations of every asset carrying the label, in catalog order (empty for an unknown label).
    static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& label);
    // Loads every location; the callback sees each asset as it loads. One failing location fails the batch,
    // which then holds nothing.
    template <class T>
    static AsyncOperationHandle<std::vector<T*>> LoadAssetsAsync(const std::vector<ResourceLocation>& locations,
                                                                 std::function<void(T*)> callback = nullptr);
    // Bytes still to download for the location and its bundles.
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(const ResourceLocation& location);
    // Loads and copies under the parent; ReleaseInstance destroys the copy and releases the load.
    static AsyncOperationHandle<GameObject*> InstantiateAsync(const std::string& address, Transform* parent = nullptr);
    static bool ReleaseInstance(GameObject* instance);
    template <class R>
    static void Release(const AsyncOperationHandle<R>& handle) {
        handle.Release();
    }

    // The location of an address, when the catalog has one.
    static std::optional<ResourceLocation> Locate(const std::string& address);
    // The asset name of an address (what copies, pools and screen tracking are named by).
    static std::string AssetName(const std::string& address);

    // Android asset-pack delivery data: bundle name to asset pack, and where each pack sits on the device.
    static const std::map<std::string, std::string>& BundleAssetPacks();
    static void SetAssetPackPath(const std::string& pack, std::optional<std::string> path);
    static std::optional<std::string> GetAssetPackPath(const std::string& pack);

    // Failure injection for tests: loads of an address, or of any asset with the label, fail; with `times`
    // above 0 only that many loads fail (a batch stops at its first failing asset, so 1 fails one batch).
    static void SetFailure(const std::string& addressOrLabel, FailureKind kind = FailureKind::Error, int times = -1);
    static void ClearFailure(const std::string& addressOrLabel);
    static void ClearFailures();

    // How many loads hold the asset now, and how often it has been built since the last reset.
    static int ReferenceCount(const std::string& address);
    static int BuildCount(const std::string& address);

    // Forgets the catalog, builders, loaded assets and failures (objects are left to the engine's reset).
    static void Reset();

private:
    // Takes one reference on the asset (building it on first use) and returns its template object.
    static GameObject& Acquire(const std::string& address);
    static void ReleaseAsset(const std::string& address);
    static void Schedule(const std::function<void()>& run);
    static void EnsureRegistered();
    [[noreturn]] static void ThrowWrongKind(const std::string& address, const char* type);

    template <class T>
    static T* Extract(GameObject& object, const std::string& address) {
        static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                      "assets load as GameObject or as a component type");
        if constexpr (std::is_same_v<T, GameObject>) {
            return &object;
        } else {
            T* component = object.GetComponent<T>();
            if (!component) ThrowWrongKind(address, typeid(T).name());
            return component;
        }
    }

    template <class R>
    static AsyncOperationHandle<R> Start(std::string name,
                                         std::function<void(addressables_detail::OperationState<R>&)> work) {
        auto state = std::make_shared<addressables_detail::OperationState<R>>();
        state->DebugName = std::move(name);
        state->Work = std::move(work);
        Schedule([state] { state->Run(); });
        return AsyncOperationHandle<R>(state);
    }
};

template <class T>
AsyncOperationHandle<T*> Addressables::LoadAssetAsync(const std::string& address) {
    using State = addressables_detail::OperationState<T*>;
    return Start<T*>("LoadAssetAsync(" + address + ")", [address](State& state) {
        GameObject& object = Acquire(address);
        try {
            state.Result = Extract<T>(object, address);
        } catch (...) {
            ReleaseAsset(address);
            throw;
        }
        state.OnRelease = [address] { ReleaseAsset(address); };
    });
}

template <class T>
AsyncOperationHandle<std::vector<T*>> Addressables::LoadAssetsAsync(const std::vector<ResourceLocation>& locations,
                                                                    std::function<void(T*)> callback) {
    using State = addressables_detail::OperationState<std::vector<T*>>;
    return Start<std::vector<T*>>("LoadAssetsAsync", [locations, callback](State& state) {
        std::vector<std::string> taken;
        std::vector<T*> assets;
        try {
            for (const ResourceLocation& location : locations) {
                GameObject& object = Acquire(location.PrimaryKey);
                taken.push_back(location.PrimaryKey);
                T* asset = Extract<T>(object, location.PrimaryKey);
                assets.push_back(asset);
                if (callback) callback(asset);
            }
        } catch (...) {
            for (const std::string& address : taken) ReleaseAsset(address);
            throw;
        }
        state.Result = std::move(assets);
        state.OnRelease = [taken] {
            for (const std::string& address : taken) ReleaseAsset(address);
        };
    });
}

}  // namespace engine
