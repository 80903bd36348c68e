/*
 * Builds an ordered tree of systems from recorded placements and runs its phases. Add and Insert
 * wrap a system in a shared record kept in _declared, the list of what this container asked for,
 * while _placement lists what it holds, whoever asked. CommitChanges maps container types to
 * containers, rejects duplicate types, moves records to their targets and sorts each container,
 * which rebuilds the phase lists that Initialize, Execute, Cleanup and TearDown walk. Until then
 * Add, Insert and Remove leave those lists alone. The lists hold raw pointers; _systems, and
 * _retired during a phase, own the objects.
 */
#include "app/systems/Systems.hpp"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "app/systems/TopologySort.hpp"
#include "ecs/EcsException.hpp"
#include "engine/Console.hpp"

namespace corvane {

namespace {

// A value that is not in the list is no error. Remove relies on this for inserted systems, which
// are not in _sequence, and RemoveInternal for the null pointers its casts can give.
template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
    }
}

std::string Indented(int depth, std::string_view text) {
    std::string line(static_cast<std::size_t>(std::max(depth, 0)), '\t');
    line += text;
    return line;
}

}  // namespace

std::type_index InsertInstructions::TargetType() const {
    // Inside a constructor typeid names the class being built, so a record made in a base
    // constructor gets the derived feature's type only when it is read here later. Once the origin
    // is destroyed, the type stored at creation answers.
    if (TargetsOrigin && OriginFeature != nullptr) {
        return std::type_index(typeid(*OriginFeature));
    }
    return TargetFeature;
}

// TopologySort finds this overload through the namespace of the pointer's template argument.
// Without it the cycle message would fall back to streaming the shared_ptr, which prints an
// address.
std::string ToString(const std::shared_ptr<InsertInstructions>& record) {
    if (record == nullptr || record->System == nullptr) {
        return "null";
    }
    return std::string(record->System->SystemName());
}

Systems::PhaseScope::PhaseScope(const Systems& owner) : owner(owner) { ++owner._phaseDepth; }

Systems::PhaseScope::~PhaseScope() {
    if (--owner._phaseDepth == 0 && !owner._retired.empty()) {
        // Move out first: destroying a retired system may run code that touches this container.
        auto retired = std::move(owner._retired);
        owner._retired.clear();
    }
}

Systems::~Systems() {
    // Records placed here lose their place; records declared here leave the containers they were placed in.
    // Either way no record keeps a pointer to this container.
    for (const Record& record : _placement) {
        if (record->CurrentFeature == this) {
            record->CurrentFeature = nullptr;
        }
    }
    for (const Record& record : _declared) {
        // CurrentFeature can be followed here because a container that is destroyed clears it in
        // the records it holds, as the loop above does.
        if (record->CurrentFeature != nullptr && record->CurrentFeature != this) {
            EraseFirst(record->CurrentFeature->_placement, record);
            record->CurrentFeature = nullptr;
        }
        if (record->OriginFeature == this) {
            record->OriginFeature = nullptr;
        }
    }
}

Systems& Systems::Add(SystemPtr system) {
    if (system == nullptr) {
        throw ecs::EcsException("Null reference sent to " + std::string(SystemName()) + "::Add",
                                "Check for Null reference before adding systems");
    }
    Record previous = _sequence.empty() ? nullptr : _sequence.back();
    SystemType after = previous != nullptr ? SystemType(previous->Type) : std::nullopt;
    Record record = InsertInternal(std::move(system), std::nullopt, after, std::nullopt);
    if (previous != nullptr) {
        previous->Before.push_back(record->Type);
    }
    _sequence.push_back(std::move(record));
    return *this;
}

Systems& Systems::Insert(SystemPtr system, SystemType target, SystemType after, SystemType before) {
    if (system == nullptr) {
        throw ecs::EcsException("Null reference sent to " + std::string(SystemName()) + "::Insert",
                                "Check for Null reference before inserting systems");
    }
    InsertInternal(std::move(system), target, after, before);
    return *this;
}

Systems::Record Systems::InsertInternal(SystemPtr system, SystemType target, SystemType after, SystemType before) {
    const ecs::ISystem& object = *system;
    // System starts out null because these initialisers run in order: moving the pointer into it
    // first would leave system.get() null for Container.
    auto record = std::make_shared<InsertInstructions>(InsertInstructions{
        .System = nullptr,
        .Type = std::type_index(typeid(object)),
        .TargetFeature = target.value_or(std::type_index(typeid(*this))),
        .TargetsOrigin = !target.has_value(),
        .After = {},
        .Before = {},
        .OriginFeature = this,
        .CurrentFeature = nullptr,
        .Container = dynamic_cast<Systems*>(system.get()),
    });
    record->System = std::move(system);
    if (after) {
        record->After.push_back(*after);
    }
    if (before) {
        record->Before.push_back(*before);
    }
    _declared.push_back(record);
    // A record for this container's own type is placed at once, though its system joins the phase
    // lists only when sorted. Other records stay unplaced until a commit finds their target.
    if (record->TargetType() == std::type_index(typeid(*this))) {
        record->CurrentFeature = this;
        _placement.push_back(record);
    }
    return record;
}

void Systems::Remove(const SystemPtr& system) {
    if (system == nullptr) {
        return;
    }
    auto it = std::find_if(_declared.begin(), _declared.end(),
                           [&](const Record& record) { return record->System == system; });
    if (it == _declared.end()) {
        throw ecs::EcsException(
            "There is no system " + std::string(system->SystemName()) + " in " + std::string(SystemName()) + ",",
            "When removing system be sure that it exists");
    }
    Record record = *it;
    if (Systems* container = record->Container) {
        // Appending while going backwards leaves the container's own records reversed: A, B, C
        // become C, B, A. If Add chained them, its next sort restores A, B, C, because C pulls in
        // B and B pulls in A.
        for (std::size_t i = container->_declared.size(); i-- > 0;) {
            ReturnRecord(container->_declared[i]);
        }
    }
    TakeOutOfPlacement(record);
    _declared.erase(std::find(_declared.begin(), _declared.end(), record));
    EraseFirst(_sequence, record);
}

// Recurses first, so features nested inside a returned feature also get back what they inserted
// elsewhere. The origin is null only after that container was destroyed, and then the record stays
// unplaced.
void Systems::ReturnRecord(const Record& record) {
    if (Systems* container = record->Container) {
        for (std::size_t i = 0; i < container->_declared.size(); ++i) {
            ReturnRecord(container->_declared[i]);
        }
    }
    TakeOutOfPlacement(record);
    if (record->OriginFeature != nullptr) {
        record->OriginFeature->_placement.push_back(record);
        record->CurrentFeature = record->OriginFeature;
    }
}

void Systems::TakeOutOfPlacement(const Record& record) {
    if (record->CurrentFeature != nullptr) {
        Record keep = record;  // the list may hold the only other reference
        EraseFirst(keep->CurrentFeature->_placement, keep);
        keep->CurrentFeature = nullptr;
    }
}

Systems& Systems::CommitChanges() {
    FolderMap folders;
    std::unordered_map<std::type_index, std::size_t> positions;
    folders.emplace_back(std::type_index(typeid(*this)), this);
    positions.emplace(folders.back().first, 0);
    std::unordered_set<const Systems*> visited{this};
    CollectFolders(folders, positions, visited);

    std::unordered_set<std::type_index> known{std::type_index(typeid(*this))};
    // Runs before any record moves, so its exception leaves placements and phase lists as they
    // were. It also rejects a container nested in itself, which MoveRecords would follow without
    // end.
    CheckDuplicates(known);

    MoveRecords(folders, positions);

    for (const auto& [type, folder] : folders) {
        folder->Sort();
    }
    return *this;
}

// Follows _declared rather than _placement, so a container is found through the one that declared
// it even before it has been moved to its target.
void Systems::CollectFolders(FolderMap& folders, std::unordered_map<std::type_index, std::size_t>& positions,
                             std::unordered_set<const Systems*>& visited) {
    for (const Record& record : _declared) {
        Systems* container = record->Container;
        if (container == nullptr) {
            continue;
        }
        const std::type_index type(typeid(*container));
        auto [position, inserted] = positions.emplace(type, folders.size());
        if (inserted) {
            folders.emplace_back(type, container);
        } else {
            // A later container of the same type takes the key's place.
            folders[position->second].second = container;
        }
        if (visited.insert(container).second) {
            container->CollectFolders(folders, positions, visited);
        }
    }
}

// Types count, not instances or names, and the root's own type is already known: two plain Feature
// groups in one tree throw, whatever names they were given.
void Systems::CheckDuplicates(std::unordered_set<std::type_index>& known) const {
    for (const Record& record : _declared) {
        if (!known.insert(record->Type).second) {
            throw ecs::EcsException("System " + std::string(record->System->SystemName()) + " has been added twice",
                                    "Don't add the same system twice.");
        }
        if (record->Container != nullptr) {
            record->Container->CheckDuplicates(known);
        }
    }
}

void Systems::MoveRecords(const FolderMap& folders, const std::unordered_map<std::type_index, std::size_t>& positions) {
    for (std::size_t i = 0; i < _declared.size(); ++i) {
        const Record& record = _declared[i];
        // If no container in the tree has the target type, the record stays as it is: unplaced, or
        // in its last place.
        auto position = positions.find(record->TargetType());
        if (position != positions.end()) {
            Systems* folder = folders[position->second].second;
            // A record already in a container of the target type keeps its position, so repeated
            // commits do not reorder the list.
            const bool placedInTargetType = record->CurrentFeature != nullptr &&
                                            std::type_index(typeid(*record->CurrentFeature)) == position->first;
            if (!placedInTargetType) {
                TakeOutOfPlacement(record);
                folder->_placement.push_back(record);
                record->CurrentFeature = folder;
            }
        }
        if (record->Container != nullptr) {
            record->Container->MoveRecords(folders, positions);
        }
    }
}

void Systems::Sort() {
    ClearPhaseLists();

    _dependencies.clear();
    std::unordered_map<std::type_index, std::vector<Record>> byType;
    for (const Record& record : _placement) {
        // Both constraint directions become lists of types to depend on. With A and B from Add,
        // and X inserted after A and before B, B gets A, A, X and X gets A, so A, B, X sorts to A,
        // X, B. The repeated A is visited once.
        for (const std::type_index& before : record->Before) {
            _dependencies[before].push_back(record->Type);
        }
        auto& entry = _dependencies[record->Type];
        entry.insert(entry.end(), record->After.begin(), record->After.end());
        byType[record->Type].push_back(record);
    }

    auto dependenciesOf = [&](const Record& record) {
        std::vector<Record> result;
        auto entry = _dependencies.find(record->Type);
        if (entry != _dependencies.end()) {
            // Types with no record here are skipped, so a constraint works only between systems
            // placed in the same container.
            for (const std::type_index& type : entry->second) {
                auto records = byType.find(type);
                if (records != byType.end()) {
                    result.insert(result.end(), records->second.begin(), records->second.end());
                }
            }
        }
        return result;
    };
    // A cycle throws here and leaves the phase lists empty.
    _placement = TopologySort::GetOrder(_placement, dependenciesOf, true);

    for (std::size_t i = 0; i < _placement.size(); ++i) {
        AddInternal(_placement[i]->System);
    }
}

void Systems::ClearPhaseLists() {
    // During a phase, the system that triggered the commit may be in this list and still
    // executing, so _retired takes a share in its ownership before the list is cleared.
    if (_phaseDepth > 0) {
        _retired.insert(_retired.end(), _systems.begin(), _systems.end());
    }
    _systems.clear();
    _initializeSystems.clear();
    _executeSystems.clear();
    _cleanupSystems.clear();
    _tearDownSystems.clear();
}

// A system lands in the list of each phase interface it implements, a container in all four. One
// added directly here has no record, so the next sort drops it.
Systems& Systems::AddInternal(SystemPtr system) {
    if (system == nullptr) {
        return *this;
    }
    ecs::ISystem* object = system.get();
    if (auto* initialize = dynamic_cast<ecs::IInitializeSystem*>(object)) {
        _initializeSystems.push_back(initialize);
    }
    if (auto* execute = dynamic_cast<ecs::IExecuteSystem*>(object)) {
        _executeSystems.push_back(execute);
    }
    if (auto* cleanup = dynamic_cast<ecs::ICleanupSystem*>(object)) {
        _cleanupSystems.push_back(cleanup);
    }
    if (auto* tearDown = dynamic_cast<ecs::ITearDownSystem*>(object)) {
        _tearDownSystems.push_back(tearDown);
    }
    _systems.push_back(std::move(system));
    return *this;
}

// Leaves the record alone: a system still in _placement returns at the next sort.
void Systems::RemoveInternal(const SystemPtr& system) {
    if (system == nullptr) {
        return;
    }
    auto it = std::find(_systems.begin(), _systems.end(), system);
    if (it == _systems.end()) {
        return;
    }
    ecs::ISystem* object = system.get();
    EraseFirst(_initializeSystems, dynamic_cast<ecs::IInitializeSystem*>(object));
    EraseFirst(_executeSystems, dynamic_cast<ecs::IExecuteSystem*>(object));
    EraseFirst(_cleanupSystems, dynamic_cast<ecs::ICleanupSystem*>(object));
    EraseFirst(_tearDownSystems, dynamic_cast<ecs::ITearDownSystem*>(object));
    if (_phaseDepth > 0) {
        _retired.push_back(*it);
    }
    _systems.erase(it);
}

void Systems::Initialize() {
    PhaseScope scope(*this);
    // An index survives a commit that rebuilds the list inside the loop, where an iterator would
    // dangle. If the system at index 2 commits, the walk goes on at index 3 of the new list.
    for (std::size_t i = 0; i < _initializeSystems.size(); ++i) {
        _initializeSystems[i]->Initialize();
    }
}

void Systems::Execute() {
    PhaseScope scope(*this);
    for (std::size_t i = 0; i < _executeSystems.size(); ++i) {
        _executeSystems[i]->Execute();
    }
}

void Systems::Cleanup() {
    PhaseScope scope(*this);
    for (std::size_t i = 0; i < _cleanupSystems.size(); ++i) {
        _cleanupSystems[i]->Cleanup();
    }
}

void Systems::TearDown() {
    PhaseScope scope(*this);
    for (std::size_t i = 0; i < _tearDownSystems.size(); ++i) {
        _tearDownSystems[i]->TearDown();
    }
}

// Reaches reactive systems through the execute lists, so one that is not an execute system is not
// visited. Nested containers get the same action for their own lists.
template <class Action>
void Systems::WalkReactive(Action action) {
    PhaseScope scope(*this);
    for (std::size_t i = 0; i < _executeSystems.size(); ++i) {
        ecs::IExecuteSystem* system = _executeSystems[i];
        if (auto* container = dynamic_cast<Systems*>(system)) {
            container->WalkReactive(action);
        } else if (auto* reactive = dynamic_cast<ecs::IReactiveSystem*>(system)) {
            action(*reactive);
        }
    }
}

void Systems::ActivateReactiveSystems() {
    WalkReactive([](ecs::IReactiveSystem& system) { system.Activate(); });
}

void Systems::DeactivateReactiveSystems() {
    WalkReactive([](ecs::IReactiveSystem& system) { system.Deactivate(); });
}

void Systems::ClearReactiveSystems() {
    WalkReactive([](ecs::IReactiveSystem& system) { system.Clear(); });
}

// Prints _placement, so a removal shows here before the next commit, and records still waiting for
// their target do not appear.
void Systems::Print(int depth) const {
    engine::Console::Log(Indented(depth, SystemName()));
    for (std::size_t i = 0; i < _placement.size(); ++i) {
        const Record& record = _placement[i];
        if (record->Container != nullptr) {
            record->Container->Print(depth + 1);
        } else {
            engine::Console::Log(Indented(depth + 1, record->System->SystemName()));
        }
    }
}

}  // namespace corvane
