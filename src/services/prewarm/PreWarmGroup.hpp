#pragma once

#include <optional>
#include <string>
#include <vector>

#include "async/Task.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class AddressablesService;

// The addressable assets of one label that start-up makes sure of: on the device (downloading what is
// missing) and, with KeepInMemory, loaded for the life of the process. A group that has succeeded never
// loads again; a second Execute while a run is in progress joins that run.
class PreWarmGroup {
public:
    virtual ~PreWarmGroup() = default;

    // The addressable label whose assets form the group (empty: the group does nothing).
    std::string Label;
    bool KeepInMemory = false;

    // Whether the group applies on this device.
    virtual bool Predicate() const { return true; }
    // The current run finished, ran to completion and yielded true.
    bool IsComplete() const;

    // True when the group's content is in place (or the group does not apply), false when its batch load
    // failed. An error raised on the way (not a failed batch) fails the task.
    async::Task<bool> Execute(AddressablesService& service);

    // The load of the last batch (invalid before one, and once released without KeepInMemory).
    const engine::AsyncOperationHandle<std::vector<engine::GameObject*>>& LoadHandle() const { return _loadHandle; }

private:
    async::Task<bool> Run(AddressablesService& service);

    std::optional<async::Task<bool>> _currentRun;
    engine::AsyncOperationHandle<std::vector<engine::GameObject*>> _loadHandle;
};

}  // namespace corvane
