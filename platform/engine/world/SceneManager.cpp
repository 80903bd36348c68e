/*
 * Keeps a record for each scene loaded and tracks which root objects belong to it. Roots are not
 * assigned when they are made: sweep() later hands unclaimed ones to the active scene, while
 * loadNow gives a builder's new roots to the scene being built. Async calls queue the same loadNow
 * and unloadNow work for the next frame through runNextFrame. All of it shares one State, whose
 * records stay after an unload so that old handles still resolve.
 */
#include "engine/world/SceneManager.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/ObjectRegistry.hpp"
#include "engine/StaticReset.hpp"

namespace engine {
namespace {

// One scene's record. Unloading clears roots and loaded but keeps the name and build index for old
// handles.
struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<ObjectRef<GameObject>> roots;
};

struct BuilderEntry {
    std::string name;
    SceneManager::Builder builder;
};

struct State {
    std::vector<SceneRecord> scenes;  // every scene ever loaded; index = handle - 1
    std::vector<BuilderEntry> builders;
    // The active scene's handle; 0 means none, and record(0) gives null.
    int active = 1;
    // One counter serves both handler lists, so an id is unique across them and RemoveHandler
    // needs no kind.
    std::size_t nextHandlerId = 1;
    std::vector<std::pair<std::size_t, SceneManager::LoadedHandler>> loaded;
    std::vector<std::pair<std::size_t, SceneManager::UnloadedHandler>> unloaded;

    State() {
        SceneRecord main;
        main.handle = 1;
        main.name = "Main";
        main.buildIndex = 0;
        main.loaded = true;
        scenes.push_back(std::move(main));
    }
};

State& state() {
    static State s = [] {
        StaticReset::Register("engine.SceneManager", [] { SceneManager::Reset(); });
        return State{};
    }();
    return s;
}

// Handles start at 1, so handle 3 is scenes[2]; 0, negative and too large handles give null. The
// pointer is good only until another scene is added, as the vector may move.
SceneRecord* record(int handle) {
    auto& scenes = state().scenes;
    if (handle < 1 || static_cast<std::size_t>(handle) > scenes.size()) return nullptr;
    return &scenes[static_cast<std::size_t>(handle - 1)];
}

bool recordedAnywhere(const GameObject* object) {
    for (const auto& s : state().scenes)
        if (s.loaded)
            for (const auto& ref : s.roots)
                if (ref.get() == object) return true;
    return false;
}

// Gives every root nobody claims yet to the active scene and forgets dead or re-parented roots.
void sweep() {
    State& st = state();
    // Stale roots go first. An object that was given a parent and later freed from it is therefore
    // claimed afresh, by whichever scene is active then.
    for (auto& s : st.scenes)
        std::erase_if(s.roots, [](const ObjectRef<GameObject>& ref) {
            GameObject* o = ref.get();
            return !o || o->transform().parent() != nullptr || o->keptAcrossScenes();
        });
    SceneRecord* active = record(st.active);
    for (Transform* root : ObjectRegistry::Instance().roots()) {
        GameObject& object = root->gameObject();
        if (!object.IsAlive() || object.keptAcrossScenes() || recordedAnywhere(&object)) continue;
        if (active) active->roots.emplace_back(&object);
    }
}

const BuilderEntry* findBuilder(std::string_view name) {
    for (const auto& b : state().builders)
        if (b.name == name) return &b;
    return nullptr;
}

void unloadNow(SceneRecord& scene) {
    // Claims loose roots first, so those that fall to this scene are destroyed along with it.
    sweep();
    // Works on a copy with the record already emptied, because destroying objects can run code
    // that looks at the scene again.
    std::vector<ObjectRef<GameObject>> doomed = scene.roots;
    scene.roots.clear();
    scene.loaded = false;
    for (auto& ref : doomed)
        if (GameObject* o = ref.get(); o && !o->keptAcrossScenes()) Object::DestroyImmediate(o);
    State& st = state();
    // The first loaded scene in load order takes over. With 1, 2 and 3 loaded and 2 active,
    // unloading 2 makes 1 active; with none left, active becomes 0.
    if (st.active == scene.handle) {
        st.active = 0;
        for (const auto& s : st.scenes)
            if (s.loaded) {
                st.active = s.handle;
                break;
            }
    }
    // Iterates over a copy, so a handler may add or remove handlers. One removed during this round
    // is still called in it.
    auto handlers = st.unloaded;
    for (auto& [id, h] : handlers) h(Scene{scene.handle});
}

Scene loadNow(const std::string& name, LoadSceneMode mode) {
    const BuilderEntry* entry = findBuilder(name);
    if (!entry) throw std::invalid_argument("SceneManager: no scene named " + name);
    // Copied because the builder may register scenes, which can move the entry it came from.
    SceneManager::Builder builder = entry->builder;
    // "Main" holds build index 0, so the first registered scene gets 1.
    int buildIndex = static_cast<int>(entry - state().builders.data()) + 1;
    sweep();
    if (mode == LoadSceneMode::Single) {
        for (auto& s : state().scenes)
            if (s.loaded) unloadNow(s);
        // Whatever is left unclaimed (never swept) goes too, except objects kept across scenes.
        ObjectRegistry::Instance().UnloadScene();
    }
    SceneRecord rec;
    rec.handle = static_cast<int>(state().scenes.size()) + 1;
    rec.name = name;
    rec.buildIndex = buildIndex;
    rec.loaded = true;
    state().scenes.push_back(std::move(rec));
    int handle = static_cast<int>(state().scenes.size());
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || state().active == 0) state().active = handle;

    // Roots that were not here before the builder ran go to the new scene, even when an additive
    // load leaves another scene active.
    std::vector<Transform*> before = ObjectRegistry::Instance().roots();
    if (builder) builder();
    // Looked up only after the builder has run, since a nested load could have moved the records.
    SceneRecord* created = record(handle);
    for (Transform* root : ObjectRegistry::Instance().roots())
        if (std::find(before.begin(), before.end(), root) == before.end() && root->gameObject().IsAlive() &&
            !root->gameObject().keptAcrossScenes())
            created->roots.emplace_back(&root->gameObject());
    auto handlers = state().loaded;
    for (auto& [id, h] : handlers) h(Scene{handle}, mode);
    return Scene{handle};
}

// Runs `work` in the input phase of the next frame, then completes `op`.
void runNextFrame(std::shared_ptr<AsyncOperation> op, std::function<void()> work) {
    // The hook has to know its own id, which exists only once AddInputHook returns; the shared
    // cell is filled in then and read when the hook runs.
    auto id = std::make_shared<std::size_t>(0);
    *id = FrameHost::Instance().AddInputHook([op, work = std::move(work), id] {
        // Removed before the work, so an exception cannot leave the hook in place to run again
        // next frame.
        FrameHost::Instance().RemoveHook(*id);
        try {
            work();
        } catch (...) {
            // Completes even on failure, so code waiting on the operation is not left waiting; the
            // exception still reaches the frame's caller.
            op->Complete();
            throw;
        }
        op->Complete();
    });
}

}  // namespace

// Stays true after an unload; isLoaded tells the two states apart.
bool Scene::IsValid() const { return record(handle) != nullptr; }
bool Scene::isLoaded() const {
    const SceneRecord* r = record(handle);
    return r && r->loaded;
}
std::string Scene::name() const {
    const SceneRecord* r = record(handle);
    return r ? r->name : std::string();
}
int Scene::buildIndex() const {
    const SceneRecord* r = record(handle);
    return r ? r->buildIndex : -1;
}
int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    SceneRecord* r = record(handle);
    if (!r || !r->loaded) return result;
    // Brings the roots up to date first. sweep adds no scenes, so `r` stays valid.
    sweep();
    // The registry drives the outer loop because its order is the root order; the record's own
    // list is in the order of claiming.
    for (Transform* root : ObjectRegistry::Instance().roots())
        for (const auto& ref : r->roots)
            if (ref.get() == &root->gameObject()) {
                result.push_back(ref.get());
                break;
            }
    return result;
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    for (auto& b : state().builders)
        if (b.name == name) {
            // Replacing in place keeps the entry's position, and with it the build index of later
            // loads.
            b.builder = std::move(builder);
            return;
        }
    state().builders.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) { return findBuilder(name) != nullptr; }

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return loadNow(std::string(name), mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // An unknown name throws at the call instead of a frame later.
    if (!HasScene(name)) throw std::invalid_argument("SceneManager: no scene named " + std::string(name));
    auto op = std::make_shared<AsyncOperation>();
    op->SetProgress(0.9f);
    // The name is copied because the view's characters may be gone by the next frame.
    runNextFrame(op, [n = std::string(name), mode] { loadNow(n, mode); });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    // Null means nothing was queued: the scene is not loaded, or it is the only one.
    if (!scene.isLoaded() || sceneCount() <= 1) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    int handle = scene.handle;
    runNextFrame(op, [handle] {
        // Looked up again by handle, as the records may have moved and an earlier request may
        // already have unloaded the scene.
        if (SceneRecord* r = record(handle); r && r->loaded) unloadNow(*r);
    });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // An unknown name gives handle 0, which is not loaded, so the result is null.
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() { return Scene{state().active}; }

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.isLoaded()) return false;
    sweep();  // roots made so far stay where they are
    state().active = scene.handle;
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // If a scene is loaded twice under one name, the earlier load is found.
    for (const auto& s : state().scenes)
        if (s.loaded && s.name == name) return Scene{s.handle};
    return Scene{0};
}

int SceneManager::sceneCount() {
    int n = 0;
    for (const auto& s : state().scenes) n += s.loaded ? 1 : 0;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (const auto& s : state().scenes)
        if (s.loaded && n++ == index) return Scene{s.handle};
    throw std::out_of_range("SceneManager::GetSceneAt: index outside the loaded scenes");
}

std::size_t SceneManager::AddSceneLoaded(LoadedHandler handler) {
    std::size_t id = state().nextHandlerId++;
    state().loaded.emplace_back(id, std::move(handler));
    return id;
}

std::size_t SceneManager::AddSceneUnloaded(UnloadedHandler handler) {
    std::size_t id = state().nextHandlerId++;
    state().unloaded.emplace_back(id, std::move(handler));
    return id;
}

void SceneManager::RemoveHandler(std::size_t id) {
    std::erase_if(state().loaded, [id](const auto& e) { return e.first == id; });
    std::erase_if(state().unloaded, [id](const auto& e) { return e.first == id; });
}

// Drops the registered builders and handlers as well, leaving only "Main", loaded and active with
// handle 1.
void SceneManager::Reset() { state() = State{}; }

}  // namespace engine
