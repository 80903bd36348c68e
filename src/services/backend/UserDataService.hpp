#pragma once

#include <vector>

#include "services/backend/IUserDataSystem.hpp"
#include "services/helpers/Singleton.hpp"

namespace corvane {

// The systems that reload from the user data when the save is announced loaded, in registration order.
class UserDataService : public Singleton<UserDataService> {
public:
    // Appends the system (which must outlive its registration) and loads it at once.
    void AddSystem(IUserDataSystem& system);
    void LoadAllSystems();
    const std::vector<IUserDataSystem*>& Systems() const { return systems_; }

private:
    std::vector<IUserDataSystem*> systems_;
};

}  // namespace corvane
