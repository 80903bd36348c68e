#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.hpp"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

// Owner of every game object and keeper of the lifecycle: behaviours to start and update, objects to
// destroy at the end of the frame, and destroyed objects waiting to be freed after the frame.
class ObjectRegistry {
public:
    static ObjectRegistry& Instance();

    // Takes ownership; a new root joins the scene's roots.
    GameObject* Adopt(std::unique_ptr<GameObject> object, bool asRoot);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<Transform*>& roots() { return roots_; }

    // Lifecycle steps.
    void OnAttached(Behaviour& behaviour);   // a behaviour joined an object
    void Activate(GameObject& object);       // the object (and its subtree) became active in the hierarchy
    void Deactivate(GameObject& object);     // it stopped being
    void Enable(Behaviour& behaviour);       // OnEnable when due (and Awake first when needed)
    void Disable(Behaviour& behaviour);      // OnDisable when due
    void RefreshActive(GameObject& object);  // recompute activeInHierarchy for the subtree and call back

    void QueueDestroy(Object& object);
    void DestroyNow(Object& object);

    // Frame steps.
    void RunStartsAndUpdates();
    void RunDeferredDestroys();  // the destroy queue, then frees everything destroyed so far
    void FreeDestroyed();

    // Application callbacks to every live, active and enabled behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Destroys every root object not kept across scenes (at once, with callbacks).
    void UnloadScene();
    // Destroys every object (with callbacks) and frees them.
    void Clear();

    std::size_t pendingFreeCount() const { return graveyard_.size(); }

private:
    // Buffers of the activation walks, reused from frame to frame so that switching objects on and off
    // allocates nothing once they have grown; one set per nesting depth, as callbacks may switch others.
    // They hold plain pointers: what a callback destroys stays in memory until it is freed, and whatever
    // is about to be freed while a walk is under way is taken out of the walk's lists first (ForgetFreed).
    struct ActivationScratch {
        std::vector<std::pair<GameObject*, bool>> changed;
        std::vector<Behaviour*> behaviours;
    };
    class ScratchLease;
    // Sets the active flags of `object` and of what is under it from their switches, noting those that change.
    static void Settle(GameObject& object, std::vector<std::pair<GameObject*, bool>>& changed);
    // Clears the entries of the walks under way that point at destroyed objects (at every object with
    // `all`), before their memory goes.
    void ForgetFreed(bool all);

    void DestroyGameObject(GameObject& object, bool detachFromParent);
    void DestroyComponent(Component& component, bool removeFromObject);
    void RemoveFromUpdates(Behaviour& behaviour);
    void Release(GameObject& object);
    void CallSafely(Behaviour& behaviour, void (*call)(Behaviour&));
    void CompactUpdates();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::deque<ActivationScratch> scratch_;
    std::size_t scratchDepth_ = 0;
    std::vector<Transform*> roots_;
    std::vector<Behaviour*> updates_;
    // Beside each entry of updates_: whether it has started, so the walk that starts behaviours need not
    // touch every behaviour of the scene each frame; and whether it may be active and enabled. That flag is
    // set whenever a behaviour may have become so (every such change goes through Enable) and cleared by the
    // walks when they find it is not, so the behaviours of inactive objects cost the walks one byte each.
    // NoUpdate: the behaviour's class has no Update of its own (Behaviour's default ran), so the walk skips it.
    enum UpdateState : std::uint8_t { Started = 1, MayRun = 2, NoUpdate = 4 };
    void MarkMayRun(Behaviour& behaviour);
    friend class Behaviour;
    void MarkWithoutUpdate(Behaviour& behaviour);
    std::vector<std::uint8_t> updateStates_;
    std::size_t updateHoles_ = 0;
    std::vector<Behaviour*> toStart_;
    std::vector<Object*> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    int iterating_ = 0;
};

}  // namespace engine
