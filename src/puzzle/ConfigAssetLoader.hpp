#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "services/assets/Assets.hpp"

namespace corvane {

// Synchronous loads of configuration assets: the asset of a catalog entry is loaded at once and the
// configuration object is the component of the asked kind on it. The loader keeps the load handles, so the
// objects stay alive as long as the loader does, and releases them when it goes.
class ConfigAssetLoader {
public:
    ConfigAssetLoader() = default;
    ConfigAssetLoader(const ConfigAssetLoader&) = delete;
    ConfigAssetLoader& operator=(const ConfigAssetLoader&) = delete;
    ~ConfigAssetLoader() {
        for (auto& handle : _handles) {
            if (handle.IsValid()) handle.Release();
        }
    }

    // Throws std::runtime_error (a null reference) when the asset does not load or holds no such object.
    template <class T>
    T* Load(const engine::AssetReference& reference, const char* what) {
        engine::AsyncOperationHandle<engine::GameObject*> handle;
        engine::GameObject* asset = Assets::LoadAssetReference<engine::GameObject>(reference, handle);
        if (handle.IsValid()) _handles.push_back(handle);
        if (asset == nullptr)
            throw std::runtime_error(std::string("Object reference not set: the configuration ") + what + " ('" +
                                     reference.RuntimeKey() + "') could not be loaded");
        T* config = asset->GetComponent<T>();
        if (config == nullptr)
            throw std::runtime_error(std::string("Object reference not set: the asset '") + reference.RuntimeKey() +
                                     "' holds no " + what);
        return config;
    }

private:
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> _handles;
};

}  // namespace corvane
