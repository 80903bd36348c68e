#pragma once

namespace corvane {

// Implemented by the entity class of every context, so that code that does not know an entity's context (the
// game switcher tearing a game down) can flag it for destruction at the end of the frame.
class IDestroyedEntity {
public:
    virtual bool isDestroyed() const = 0;
    virtual void isDestroyed(bool value) = 0;

protected:
    ~IDestroyedEntity() = default;
};

}  // namespace corvane
