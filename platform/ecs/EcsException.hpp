#pragma once

// Errors of the entity-component framework. Every misuse (adding a component twice, reading one that is
// absent, changing a destroyed entity, retaining twice by one owner, ...) throws an EcsException or one of
// its subclasses. The text (what()) is the message, a line break and the hint:
//
//   throw ecs::EcsException("Could not set Score!\nGameState already has an entity with ScoreComponent!",
//                           "You should check if the context already has a scoreEntity before setting it ...");
//
// message() and hint() give the two halves separately.

#include <stdexcept>
#include <string>

namespace ecs {

class EcsException : public std::runtime_error {
public:
    EcsException(const std::string& message, const std::string& hint)
        : std::runtime_error(message + "\n" + hint), _message(message), _hint(hint) {}

    const std::string& message() const noexcept { return _message; }
    const std::string& hint() const noexcept { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

// The specific kinds, so that tests and callers can tell them apart. Texts are built at the throw site.
#define ECS_DECLARE_EXCEPTION(Name)                                                                \
    class Name : public EcsException {                                                             \
    public:                                                                                        \
        Name(const std::string& message, const std::string& hint) : EcsException(message, hint) {} \
    };

ECS_DECLARE_EXCEPTION(EntityAlreadyHasComponentException)
ECS_DECLARE_EXCEPTION(EntityDoesNotHaveComponentException)
ECS_DECLARE_EXCEPTION(EntityIsNotEnabledException)
ECS_DECLARE_EXCEPTION(EntityIsAlreadyRetainedByOwnerException)
ECS_DECLARE_EXCEPTION(EntityIsNotRetainedByOwnerException)
ECS_DECLARE_EXCEPTION(EntityIsNotDestroyedException)
ECS_DECLARE_EXCEPTION(ContextDoesNotContainEntityException)
ECS_DECLARE_EXCEPTION(ContextInfoException)
ECS_DECLARE_EXCEPTION(ContextEntityIndexDoesAlreadyExistException)
ECS_DECLARE_EXCEPTION(ContextEntityIndexDoesNotExistException)
ECS_DECLARE_EXCEPTION(GroupSingleEntityException)
ECS_DECLARE_EXCEPTION(EntityIndexException)
ECS_DECLARE_EXCEPTION(MatcherException)
ECS_DECLARE_EXCEPTION(CollectorException)

#undef ECS_DECLARE_EXCEPTION

}  // namespace ecs
