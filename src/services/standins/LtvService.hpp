#pragma once

#include <functional>
#include <map>

namespace corvane {

// The lifetime-value parameters the game supplies (numbered as the prediction service lists them).
enum class LtvParameter {
    IdleCollect = 0,
    IdleUpgrades = 1,
    Retries = 3,
    LevelStarts = 4,
    LevelStartsFirstSession = 5,
    LevelCompletes = 6,
    LevelCompletesFirstSession = 7,
    MaxLevel = 8,
};

// The lifetime-value service's supplier registry, as far as the level framework uses it, until the
// analytics area brings the service.
class LtvService {
public:
    using Supplier = std::function<double()>;

    // Created on first use; a static reset hook drops it.
    static LtvService& Instance();
    static void StaticReload();

    // Registers or replaces the supplier of one parameter.
    void RegisterRetrievingFunction(LtvParameter parameter, Supplier supplier);
    // The supplier's current value; none when no supplier is registered.
    bool TryRetrieve(LtvParameter parameter, double& value) const;

private:
    std::map<LtvParameter, Supplier> _suppliers;
};

}  // namespace corvane
