#pragma once

namespace corvane {

// Implemented by a concrete screen or popup view: its listeners are on only while it is fully shown.
class IModalDelegate {
public:
    virtual ~IModalDelegate() = default;
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
};

}  // namespace corvane
