#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/AsyncOperation.hpp"
#include "engine/world/Scene.hpp"

namespace engine {

// Scenes by name. A scene's content is made by a registered builder (a function creating its objects);
// roots the builder creates belong to the scene, and roots created later by code belong to the active scene.
// The first scene, "Main", is loaded from the start and holds everything made before any load.
// Async loads and unloads finish in the input phase of the next frame; the loaded and unloaded handlers run
// then, before the operation completes.
class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers (or replaces) the builder of a scene; its build index is the order of first registration.
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Synchronous load. Single unloads every loaded scene first (objects kept across scenes stay).
    // std::invalid_argument for an unknown scene.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's roots. Null (and nothing happens) when the scene is not loaded or is the last one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Scene scene);
    // A loaded scene of that name, or an invalid scene.
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();  // loaded scenes
    static Scene GetSceneAt(int index);

    using LoadedHandler = std::function<void(Scene, LoadSceneMode)>;
    using UnloadedHandler = std::function<void(Scene)>;
    static std::size_t AddSceneLoaded(LoadedHandler handler);
    static std::size_t AddSceneUnloaded(UnloadedHandler handler);
    static void RemoveHandler(std::size_t id);

    static void Reset();

private:
    friend struct Scene;
};

}  // namespace engine
