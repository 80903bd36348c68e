#pragma once

#include <string>

namespace corvane {

struct GameTagComponent;

// Implemented by the entity class of every context but App: the name of the game module an entity belongs to,
// so that the game switcher can tag new entities and find them again when the game is torn down.
class IGameTagEntity {
public:
    virtual const GameTagComponent& gameTag() const = 0;
    virtual bool hasGameTag() const = 0;
    virtual void AddGameTag(const std::string& newValue) = 0;
    virtual void ReplaceGameTag(const std::string& newValue) = 0;
    virtual void RemoveGameTag() = 0;

protected:
    ~IGameTagEntity() = default;
};

}  // namespace corvane
