#pragma once

namespace corvane {

// A system that reads its state from the user data whenever the save is (re)loaded.
class IUserDataSystem {
public:
    virtual ~IUserDataSystem() = default;
    virtual void Load() = 0;
};

}  // namespace corvane
