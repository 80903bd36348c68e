/*
 * Builds the two misuse errors of owner-tracked reference counting and the factory that stands for
 * that tracking. Both throwers name the owner by its address, since an untyped pointer carries no
 * other name, and the entity by its own text.
 */
#include "ecs/SafeAERC.hpp"

#include <cstdio>
#include <string>

#include "ecs/EcsException.hpp"
#include "ecs/Entity.hpp"

namespace ecs {

namespace {

std::string OwnerText(const void* owner) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", owner);
    return buffer;
}

}  // namespace

void SafeAERC::ThrowAlreadyRetained(const Entity& entity, const void* owner) {
    throw EntityIsAlreadyRetainedByOwnerException("'" + OwnerText(owner) + "' cannot retain " + entity.ToString() + "!",
                                                  "The entity is already retained by this object!");
}

void SafeAERC::ThrowNotRetained(const Entity& entity, const void* owner) {
    throw EntityIsNotRetainedByOwnerException("'" + OwnerText(owner) + "' cannot release " + entity.ToString() + "!",
                                              "The entity is not retained by this object!");
}

// A null function converts to an empty AercFactory, so no counter object is ever made through it.
AercFactory SafeAERC::Factory() { return nullptr; }

}  // namespace ecs
