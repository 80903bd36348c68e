#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/systems/InsertInstructions.hpp"
#include "ecs/ISystem.hpp"

namespace corvane {

// An optional system or feature type, as the type_index form of Systems::Insert takes it.
using SystemType = std::optional<std::type_index>;

template <class T>
std::type_index TypeOf() {
    return std::type_index(typeid(T));
}

// The system container and base of every feature. Besides running the four phases of its systems in order, it
// places systems declaratively: Add chains a system after the one added before it; Insert records a system
// for the feature of a given type, after one system type and before another. Records are resolved when the
// tree is committed, and every container then orders its systems by the recorded constraints. Removing a
// feature gives back every system it had inserted elsewhere to the feature itself.
//
// Containers are identified by their run-time C++ type and print their SystemName(). Phases walk their lists
// by index and re-read the count, so a commit made while the tree runs (a game switch) is safe; systems that
// drop out of the lists then stay alive until the running phase has returned.
class Systems : public ecs::IInitializeSystem,
                public ecs::IExecuteSystem,
                public ecs::ICleanupSystem,
                public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("Systems")

public:
    using SystemPtr = std::shared_ptr<ecs::ISystem>;
    using Record = std::shared_ptr<InsertInstructions>;

    Systems() = default;
    ~Systems() override;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    // Appends `system` in sequence: it will run after the system added before it.
    Systems& Add(SystemPtr system);

    // Records an insertion into the feature of type `target` (this container's type when none), after the
    // system of type `after` and before the one of type `before` (each optional). Takes effect at the next
    // commit of a tree holding the target feature; a later Add still chains after the last added system.
    Systems& Insert(SystemPtr system, SystemType target, SystemType after = std::nullopt,
                    SystemType before = std::nullopt);

    // The same with the types as template arguments; `void` stands for "none":
    //   Insert<LevelFeature, InitializeLevelProviderSystem, LevelHintFeature>(system)
    template <class Target = void, class After = void, class Before = void>
    Systems& Insert(SystemPtr system) {
        return Insert(std::move(system), OptionalType<Target>(), OptionalType<After>(), OptionalType<Before>());
    }

    // Takes a system that this container added or inserted out of the tree; a removed feature returns the
    // systems it had inserted elsewhere to itself. Phase lists change at the next commit.
    void Remove(const SystemPtr& system);

    // Resolves every record of the tree below this container and re-sorts every container in it. Runs no phase.
    virtual Systems& CommitChanges();
    // Low-level placement straight into the phase lists (a null system is ignored).
    virtual Systems& AddInternal(SystemPtr system);
    virtual void RemoveInternal(const SystemPtr& system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    // Writes the placement tree to the engine console, one line per container and system, indented by tabs.
    void Print(int depth = 0) const;

    // Read access for diagnostics and tests.
    const std::vector<SystemPtr>& AllSystems() const { return _systems; }
    const std::vector<ecs::IInitializeSystem*>& InitializeSystems() const { return _initializeSystems; }
    const std::vector<ecs::IExecuteSystem*>& ExecuteSystems() const { return _executeSystems; }
    const std::vector<ecs::ICleanupSystem*>& CleanupSystems() const { return _cleanupSystems; }
    const std::vector<ecs::ITearDownSystem*>& TearDownSystems() const { return _tearDownSystems; }
    const std::vector<Record>& DeclaredRecords() const { return _declared; }
    const std::vector<Record>& PlacementList() const { return _placement; }
    const Record* LastAdded() const { return _sequence.empty() ? nullptr : &_sequence.back(); }

private:
    template <class T>
    static SystemType OptionalType() {
        if constexpr (std::is_void_v<T>) {
            return std::nullopt;
        } else {
            return std::type_index(typeid(T));
        }
    }

    using FolderMap = std::vector<std::pair<std::type_index, Systems*>>;

    Record InsertInternal(SystemPtr system, SystemType target, SystemType after, SystemType before);
    void CollectFolders(FolderMap& folders, std::unordered_map<std::type_index, std::size_t>& positions,
                        std::unordered_set<const Systems*>& visited);
    void CheckDuplicates(std::unordered_set<std::type_index>& known) const;
    void MoveRecords(const FolderMap& folders, const std::unordered_map<std::type_index, std::size_t>& positions);
    void Sort();
    void ClearPhaseLists();
    void ReturnRecord(const Record& record);
    void TakeOutOfPlacement(const Record& record);
    template <class Action>
    void WalkReactive(Action action);

    // Phase calls nest (a system may commit or run the tree while it is being run). Systems dropped from the
    // phase lists while any phase of this container is running stay alive here until the outermost one ends.
    struct PhaseScope {
        explicit PhaseScope(const Systems& owner);
        ~PhaseScope();
        const Systems& owner;
    };

    std::vector<SystemPtr> _systems;
    std::vector<ecs::IInitializeSystem*> _initializeSystems;
    std::vector<ecs::IExecuteSystem*> _executeSystems;
    std::vector<ecs::ICleanupSystem*> _cleanupSystems;
    std::vector<ecs::ITearDownSystem*> _tearDownSystems;

    std::vector<Record> _declared;
    std::vector<Record> _placement;
    std::vector<Record> _sequence;
    std::unordered_map<std::type_index, std::vector<std::type_index>> _dependencies;

    mutable int _phaseDepth = 0;
    mutable std::vector<SystemPtr> _retired;
};

}  // namespace corvane
