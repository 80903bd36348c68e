/*
 * Gives each engine object its id and liveness token and hands destruction to ObjectRegistry.
 * Destroy queues a live object there, DestroyImmediate has it destroyed at once, and both ignore
 * null or dead ones.
 */
#include "engine/Object.hpp"

#include <atomic>

#include "engine/GameObject.hpp"
#include "engine/ObjectRegistry.hpp"

namespace engine {
namespace {

std::uint64_t nextInstanceId() {
    // Ids start at 1; relaxed ordering is enough because only their uniqueness matters.
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextInstanceId()), life_(std::make_shared<Life>()), lifeConst_(life_) {}

Object::Object(const Object& other)
    : name_(other.name_), id_(nextInstanceId()), life_(std::make_shared<Life>()), lifeConst_(life_) {}

Object::~Object() {
    alive_ = false;
    // An ObjectRef shares this token and may outlive the object, so it must read dead afterwards.
    life_->alive = false;
}

void Object::Destroy(Object* object) {
    if (object && object->IsAlive()) ObjectRegistry::Instance().QueueDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) ObjectRegistry::Instance().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive()) return;
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject)
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->gameObject();
    if (!gameObject) return;
    // Only whole trees are kept: the mark goes on the root.
    gameObject->transform().root()->gameObject().keptAcrossScenes_ = true;
}

}  // namespace engine
