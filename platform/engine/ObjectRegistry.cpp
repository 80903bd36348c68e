#include "engine/ObjectRegistry.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

#include "engine/Behaviour.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace engine {
namespace {

// Collects the subtree of `object` in pre-order.
void collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) collect(child->gameObject(), out);
}

template <class F>
void guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Console::LogException(e);
    } catch (...) {
        Console::LogException(std::current_exception());
    }
}

// The first index from `i` up to `end` whose state, masked, is `want` (else `end`). Most states match neither walk
// (behaviours of inactive objects, or without an Update), so eight are tested at a time: a state matches when its
// byte of (word & mask) ^ want is zero, and a word has a zero byte exactly when (x - 1s) & ~x & 0x80s is not zero.
std::size_t nextState(const std::vector<std::uint8_t>& states, std::size_t i, std::size_t end, std::uint8_t mask,
                      std::uint8_t want) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    const std::uint64_t masks = ones * mask, wants = ones * want;
    const std::uint8_t* bytes = states.data();
    for (; i + 8 <= end; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        const std::uint64_t x = (word & masks) ^ wants;
        if (((x - ones) & ~x & (ones * 0x80u)) != 0) break;
    }
    while (i < end && (bytes[i] & mask) != want) ++i;
    return i;
}

}  // namespace

// The set of scratch buffers of one nesting depth, handed back (emptied) when the walk ends.
class ObjectRegistry::ScratchLease {
public:
    explicit ScratchLease(ObjectRegistry& registry) : registry_(registry) {
        if (registry.scratchDepth_ == registry.scratch_.size()) registry.scratch_.emplace_back();
        scratch_ = &registry.scratch_[registry.scratchDepth_++];
    }
    ~ScratchLease() {
        scratch_->changed.clear();
        scratch_->behaviours.clear();
        --registry_.scratchDepth_;
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    ActivationScratch& operator*() const { return *scratch_; }
    ActivationScratch* operator->() const { return scratch_; }

private:
    ObjectRegistry& registry_;
    ActivationScratch* scratch_ = nullptr;
};

// The engine's callbacks are protected members of Behaviour; this registry is its friend, and the small
// functions below are the only callers.
struct BehaviourCalls {
    static void Awake(Behaviour& b) { b.Awake(); }
    static void OnEnable(Behaviour& b) { b.OnEnable(); }
    static void Start(Behaviour& b) { b.Start(); }
    static void Update(Behaviour& b) { b.Update(); }
    static void OnDisable(Behaviour& b) { b.OnDisable(); }
    static void OnDestroy(Behaviour& b) { b.OnDestroy(); }
    // Behaviour::isActiveAndEnabled, inlined for the update walk over every behaviour.
    static bool ActiveAndEnabled(const Behaviour& b) {
        return b.enabled_ && b.IsAlive() && b.hasObject() && b.gameObject().activeInHierarchy();
    }
};

ObjectRegistry& ObjectRegistry::Instance() {
    static ObjectRegistry instance;
    return instance;
}

GameObject* ObjectRegistry::Adopt(std::unique_ptr<GameObject> object, bool asRoot) {
    GameObject* raw = object.get();
    raw->registrySlot_ = objects_.size();
    objects_.push_back(std::move(object));
    if (asRoot) roots_.push_back(&raw->transform());
    return raw;
}

void ObjectRegistry::CallSafely(Behaviour& behaviour, void (*call)(Behaviour&)) {
    guarded([&] { call(behaviour); });
}

void ObjectRegistry::OnAttached(Behaviour& behaviour) {
    if (behaviour.updateSlot_ == SIZE_MAX) {
        behaviour.updateSlot_ = updates_.size();
        updates_.push_back(&behaviour);
        updateStates_.push_back(behaviour.started_ ? std::uint8_t{Started | MayRun} : std::uint8_t{MayRun});
    }
    if (behaviour.gameObject().activeInHierarchy()) Enable(behaviour);
}

void ObjectRegistry::MarkMayRun(Behaviour& behaviour) {
    const std::size_t slot = behaviour.updateSlot_;
    if (slot < updates_.size() && updates_[slot] == &behaviour) updateStates_[slot] |= MayRun;
}

void ObjectRegistry::MarkWithoutUpdate(Behaviour& behaviour) {
    const std::size_t slot = behaviour.updateSlot_;
    if (slot < updates_.size() && updates_[slot] == &behaviour) updateStates_[slot] |= NoUpdate;
}

void ObjectRegistry::Enable(Behaviour& behaviour) {
    MarkMayRun(behaviour);
    if (!behaviour.gameObject().activeInHierarchy() || behaviour.destroyCalled_) return;
    if (!behaviour.awoken_) {
        ObjectRef<Behaviour> ref(&behaviour);
        behaviour.awoken_ = true;
        CallSafely(behaviour, &BehaviourCalls::Awake);
        if (!ref || behaviour.destroyCalled_ || !behaviour.gameObject().activeInHierarchy()) return;
    }
    if (behaviour.enabled_ && !behaviour.enableCalled_) {
        behaviour.enableCalled_ = true;
        CallSafely(behaviour, &BehaviourCalls::OnEnable);
    }
}

void ObjectRegistry::Disable(Behaviour& behaviour) {
    if (!behaviour.enableCalled_) return;
    behaviour.enableCalled_ = false;
    CallSafely(behaviour, &BehaviourCalls::OnDisable);
}

void ObjectRegistry::Activate(GameObject& object) {
    ScratchLease scratch(*this);
    auto& behaviours = scratch->behaviours;
    for (auto& component : object.components_)
        if (auto* b = Behaviour::Of(component.get())) behaviours.push_back(b);
    // By index: a callback that frees objects clears their entries in place.
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Behaviour* b = behaviours[i]; b != nullptr && b->IsAlive()) Enable(*b);
}

void ObjectRegistry::Deactivate(GameObject& object) {
    ScratchLease scratch(*this);
    auto& behaviours = scratch->behaviours;
    for (auto& component : object.components_)
        if (auto* b = Behaviour::Of(component.get())) behaviours.push_back(b);
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (Behaviour* b = behaviours[i]; b != nullptr && b->IsAlive()) Disable(*b);
}

void ObjectRegistry::ForgetFreed(bool all) {
    for (std::size_t depth = 0; depth < scratchDepth_; ++depth) {
        ActivationScratch& walk = scratch_[depth];
        for (auto& entry : walk.changed)
            if (entry.first != nullptr && (all || !entry.first->IsAlive())) entry.first = nullptr;
        for (Behaviour*& b : walk.behaviours)
            if (b != nullptr && (all || !b->IsAlive())) b = nullptr;
    }
}

void ObjectRegistry::Settle(GameObject& object, std::vector<std::pair<GameObject*, bool>>& changed) {
    Transform* parent = object.transform().parent();
    const bool active = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Every object's flag is its own switch and its parent's flag: under an object whose flag stays, none
    // changes, so the walk goes no further there (an inactive template under a view is not visited).
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    changed.emplace_back(&object, active);
    // Each child's transform then object is a chain of two reads: the next child's object is asked for while the
    // walk is in this child's subtree.
    const std::vector<Transform*>& children = object.transform().children();
    for (Transform* child : children) __builtin_prefetch(child);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + 1 < children.size()) __builtin_prefetch(&children[i + 1]->gameObject());
        Settle(children[i]->gameObject(), changed);
    }
}

void ObjectRegistry::RefreshActive(GameObject& object) {
    // First settle the flags of the whole subtree (in pre-order), then call back, so that callbacks see a
    // consistent tree.
    ScratchLease scratch(*this);
    auto& changed = scratch->changed;
    Settle(object, changed);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const auto [o, active] = changed[i];
        if (o == nullptr || !o->IsAlive() || o->activeInHierarchy_ != active) continue;
        if (active)
            Activate(*o);
        else
            Deactivate(*o);
    }
}

void ObjectRegistry::QueueDestroy(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->destroyQueued_) return;
        gameObject->destroyQueued_ = true;
    } else if (dynamic_cast<Transform*>(&object)) {
        throw std::logic_error("Destroy: a transform cannot be destroyed on its own; destroy its game object");
    }
    destroyQueue_.push_back(&object);
}

void ObjectRegistry::DestroyNow(Object& object) {
    if (!object.IsAlive()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObject(*gameObject, true);
    } else if (dynamic_cast<Transform*>(&object)) {
        throw std::logic_error("DestroyImmediate: a transform cannot be destroyed on its own; destroy its game object");
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component, true);
    }
}

void ObjectRegistry::DestroyComponent(Component& component, bool removeFromObject) {
    if (!component.IsAlive()) return;
    if (auto* behaviour = Behaviour::Of(&component)) {
        if (behaviour->destroyCalled_) return;
        behaviour->destroyCalled_ = true;
        ObjectRef<Behaviour> ref(behaviour);
        Disable(*behaviour);
        if (ref && behaviour->awoken_) CallSafely(*behaviour, &BehaviourCalls::OnDestroy);
        RemoveFromUpdates(*behaviour);
    }
    component.MarkDead();
    if (removeFromObject && component.hasObject()) {
        auto& list = component.gameObject().components_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &component) {
                graveyard_.push_back(std::move(*it));
                list.erase(it);
                ++component.gameObject().componentsVersion_;
                break;
            }
    }
}

void ObjectRegistry::DestroyGameObject(GameObject& object, bool detachFromParent) {
    if (!object.IsAlive()) return;
    object.destroyQueued_ = true;
    // Callbacks first (disable, then destroy), object by object in pre-order, while everything is still
    // alive; then the whole subtree is marked dead, unlinked and moved aside to be freed after the frame.
    std::vector<GameObject*> subtree;
    collect(object, subtree);
    std::vector<ObjectRef<GameObject>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs) {
        GameObject* o = ref.get();
        if (!o) continue;
        o->destroyQueued_ = true;
        std::vector<ObjectRef<Behaviour>> behaviours;
        for (auto& component : o->components_)
            if (auto* b = Behaviour::Of(component.get())) behaviours.emplace_back(b);
        for (auto& bref : behaviours)
            if (Behaviour* b = bref.get()) DestroyComponent(*b, false);
    }
    if (!object.IsAlive()) return;
    subtree.clear();
    collect(object, subtree);
    for (GameObject* o : subtree) {
        for (auto& component : o->components_) component->MarkDead();
        o->MarkDead();
        o->activeInHierarchy_ = false;
    }
    if (detachFromParent) {
        Transform& t = object.transform();
        auto& siblings = t.parent_ ? t.parent_->children_ : roots_;
        std::erase(siblings, &t);
        t.parent_ = nullptr;
    }
    for (GameObject* o : subtree) Release(*o);
}

void ObjectRegistry::Release(GameObject& object) {
    std::size_t slot = object.registrySlot_;
    if (slot < objects_.size() && objects_[slot].get() == &object) {
        graveyard_.push_back(std::move(objects_[slot]));
        return;
    }
    for (auto& owned : objects_)
        if (owned.get() == &object) {
            graveyard_.push_back(std::move(owned));
            return;
        }
}

void ObjectRegistry::RemoveFromUpdates(Behaviour& behaviour) {
    std::size_t slot = behaviour.updateSlot_;
    if (slot < updates_.size() && updates_[slot] == &behaviour) {
        updates_[slot] = nullptr;
        ++updateHoles_;
    }
    behaviour.updateSlot_ = SIZE_MAX;
}

void ObjectRegistry::CompactUpdates() {
    if (updateHoles_ == 0 || iterating_ > 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < updates_.size(); ++i)
        if (Behaviour* b = updates_[i]) {
            b->updateSlot_ = out;
            updateStates_[out] = updateStates_[i];
            updates_[out++] = b;
        }
    updates_.resize(out);
    updateStates_.resize(out);
    updateHoles_ = 0;
}

void ObjectRegistry::RunStartsAndUpdates() {
    ++iterating_;
    // Behaviours that join during this pass wait for the next frame.
    const std::size_t count = updates_.size();
    constexpr std::uint8_t toStart = MayRun, toUpdate = Started | MayRun;
    for (std::size_t i = nextState(updateStates_, 0, count, Started | MayRun, toStart); i < count;
         i = nextState(updateStates_, i + 1, count, Started | MayRun, toStart)) {
        Behaviour* b = updates_[i];
        if (b == nullptr) continue;
        if (!BehaviourCalls::ActiveAndEnabled(*b)) {
            updateStates_[i] &= static_cast<std::uint8_t>(~MayRun);
            continue;
        }
        if (!b->started_) {
            b->started_ = true;
            updateStates_[i] |= Started;
            CallSafely(*b, &BehaviourCalls::Start);
        }
    }
    for (std::size_t i = nextState(updateStates_, 0, count, Started | MayRun | NoUpdate, toUpdate); i < count;
         i = nextState(updateStates_, i + 1, count, Started | MayRun | NoUpdate, toUpdate)) {
        Behaviour* b = updates_[i];
        if (b == nullptr) continue;
        if (BehaviourCalls::ActiveAndEnabled(*b))
            CallSafely(*b, &BehaviourCalls::Update);
        else
            updateStates_[i] &= static_cast<std::uint8_t>(~MayRun);
    }
    --iterating_;
    CompactUpdates();
}

void ObjectRegistry::RunDeferredDestroys() {
    // Destroying may queue more (OnDestroy destroying others): run until the queue is empty.
    std::size_t processed = 0;
    while (processed < destroyQueue_.size()) {
        std::vector<Object*> batch(destroyQueue_.begin() + static_cast<std::ptrdiff_t>(processed), destroyQueue_.end());
        processed = destroyQueue_.size();
        // Nothing is freed before the queue is done, so every queued pointer is still valid memory; one
        // already destroyed (with its parent, or at once) reads as not alive.
        for (Object* object : batch)
            if (object->IsAlive()) DestroyNow(*object);
    }
    destroyQueue_.clear();
    FreeDestroyed();
}

void ObjectRegistry::FreeDestroyed() {
    if (graveyard_.empty()) return;
    // Freeing may run destructors that destroy more objects; keep going until nothing is left.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        ForgetFreed(false);
        dead.clear();
    }
    std::erase_if(objects_, [](const auto& owned) { return owned == nullptr; });
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->registrySlot_ = i;
    CompactUpdates();
}

void ObjectRegistry::SendApplicationPause(bool paused) {
    const std::size_t count = updates_.size();
    ++iterating_;
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = updates_[i]; b && b->isActiveAndEnabled()) guarded([&] { b->OnApplicationPause(paused); });
    --iterating_;
    CompactUpdates();
}

void ObjectRegistry::SendApplicationFocus(bool focused) {
    const std::size_t count = updates_.size();
    ++iterating_;
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = updates_[i]; b && b->isActiveAndEnabled()) guarded([&] { b->OnApplicationFocus(focused); });
    --iterating_;
    CompactUpdates();
}

void ObjectRegistry::SendApplicationQuit() {
    const std::size_t count = updates_.size();
    ++iterating_;
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = updates_[i]; b && b->isActiveAndEnabled()) guarded([&] { b->OnApplicationQuit(); });
    --iterating_;
    CompactUpdates();
}

void ObjectRegistry::UnloadScene() {
    std::vector<ObjectRef<GameObject>> doomed;
    for (Transform* root : roots_)
        if (!root->gameObject().keptAcrossScenes()) doomed.emplace_back(&root->gameObject());
    for (auto& ref : doomed)
        if (GameObject* o = ref.get()) DestroyGameObject(*o, true);
}

void ObjectRegistry::Clear() {
    // Callbacks may create objects while the scene is torn down; a bounded number of passes ends it.
    for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) {
        std::vector<ObjectRef<GameObject>> doomed;
        for (Transform* root : roots_) doomed.emplace_back(&root->gameObject());
        for (auto& ref : doomed)
            if (GameObject* o = ref.get()) DestroyGameObject(*o, true);
    }
    destroyQueue_.clear();
    FreeDestroyed();
    // Anything left (created during the last pass) goes without callbacks.
    ForgetFreed(true);
    roots_.clear();
    objects_.clear();
    updates_.clear();
    updateStates_.clear();
    updateHoles_ = 0;
}

}  // namespace engine
