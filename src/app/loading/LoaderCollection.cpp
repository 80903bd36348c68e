/*
 * Schedules the start-up loaders from their declared dependencies. PrepareLoading must come before
 * Load: it fills dependencies_ with the waits still outstanding per type and sorted_ with the
 * loaders not yet ready. Load then calls RunPasses, which moves loaders without an entry from
 * sorted_ to ready_, from where StartOne moves them to running_. A finished loader comes back
 * through OnFinished, which strikes it from the waits and has the passes run again, until all
 * three lists are empty and completion_ is set.
 */
#include "app/loading/LoaderCollection.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/systems/TopologySort.hpp"
#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "services/profiling/PerformanceService.hpp"

namespace corvane {

namespace {

bool HasRepeats(const std::vector<LoaderTypeRef>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t k = i + 1; k < list.size(); ++k)
            if (list[i].Type == list[k].Type) return true;
    return false;
}

template <class T>
void Erase(std::vector<T>& list, const T& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

}  // namespace

LoaderCollection::LoaderCollection(PerformanceService& profiler) : profiler_(profiler) {}

LoaderCollection::~LoaderCollection() {
    // Only running loaders are still subscribed: StartOne subscribes them and OnFinished
    // unsubscribes.
    for (Loader* loader : running_) loader->OnLoaderFinished.Unsubscribe(this, &LoaderCollection::OnFinished);
}

Loader& LoaderCollection::Add(std::unique_ptr<Loader> loader) {
    if (!loader) throw std::invalid_argument("LoaderCollection: cannot add a null loader");
    if (Find(loader->Type()))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + loader->TypeName());
    // The returned reference survives later additions, since a growing vector moves only the
    // owning pointers.
    loaders_.push_back(std::move(loader));
    return *loaders_.back();
}

Loader* LoaderCollection::Find(std::type_index type) const {
    for (const auto& loader : loaders_)
        if (loader->Type() == type) return loader.get();
    return nullptr;
}

void LoaderCollection::ThrowMissing(const std::string& name) {
    throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
}

Loader& LoaderCollection::GetLoader(std::type_index type) const {
    if (Loader* loader = Find(type)) return *loader;
    ThrowMissing(type.name());
}

std::vector<Loader*> LoaderCollection::Loaders() const {
    std::vector<Loader*> result;
    result.reserve(loaders_.size());
    for (const auto& loader : loaders_) result.push_back(loader.get());
    return result;
}

LoaderCollection::Entry* LoaderCollection::FindEntry(std::type_index type) {
    for (Entry& entry : dependencies_)
        if (entry.Type == type) return &entry;
    return nullptr;
}

const LoaderCollection::Entry* LoaderCollection::FindEntry(std::type_index type) const {
    for (const Entry& entry : dependencies_)
        if (entry.Type == type) return &entry;
    return nullptr;
}

// The reference points into dependencies_ and holds only until another entry is added, so callers
// use it at once.
LoaderCollection::Entry& LoaderCollection::GetOrAddEntry(const LoaderTypeRef& type) {
    if (Entry* entry = FindEntry(type.Type)) return *entry;
    dependencies_.push_back(Entry{type.Type, type.Name, {}});
    return dependencies_.back();
}

void LoaderCollection::PrepareLoading(std::type_index highPriority, ILoadingProgress* progress) {
    progress_ = progress;
    dependencies_.clear();

    // An entry lists what a type waits for: earlier loaders naming it in LoadBefore, its own LoadAfter list,
    // then later loaders naming it in LoadBefore.
    for (const auto& loader : loaders_) {
        const LoaderTypeRef self{loader->Type(), loader->TypeName()};
        if (const auto* before = loader->NextLoaders()) {
            if (HasRepeats(*before)) throw std::invalid_argument(self.Name + " has repeated dependencies");
            // A LoadBefore type that is not registered gets an entry but raises no error, because
            // the selector below is about registered loaders and what they wait for.
            for (const LoaderTypeRef& next : *before) GetOrAddEntry(next).Waits.push_back(self);
        }
        if (const auto* after = loader->PreviousLoaders()) {
            if (HasRepeats(*after)) throw std::invalid_argument(self.Name + " has repeated dependencies");
            // A loader named from both sides is listed twice: if A declares LoadBefore<C>, C
            // declares LoadAfter<A, B> and A is registered first, C waits for A, A, B. The repeat
            // check covers one list at a time, so this is accepted.
            auto& waits = GetOrAddEntry(self).Waits;
            waits.insert(waits.end(), after->begin(), after->end());
        }
    }

    const auto selector = [this](Loader* loader) -> std::optional<std::vector<Loader*>> {
        const Entry* entry = FindEntry(loader->Type());
        if (!entry) return std::nullopt;
        std::vector<Loader*> result;
        result.reserve(entry->Waits.size());
        for (const LoaderTypeRef& type : entry->Waits) {
            Loader* found = Find(type.Type);
            if (!found) ThrowMissing(type.Name);
            result.push_back(found);
        }
        return result;
    };
    order_ = TopologySort::GetOrder(Loaders(), selector, true);
    // sorted_ is used up while loading; order_ keeps the full order for SortedOrder.
    sorted_ = order_;

    // The high-priority type and, breadth-first, everything its LoadAfter chain names.
    priority_.clear();
    priority_.push_back(highPriority);
    // Uses an index because the list grows inside the loop, which would invalidate iterators. The
    // duplicate test makes the walk end.
    for (std::size_t i = 0; i < priority_.size(); ++i) {
        const Loader* loader = Find(priority_[i]);
        if (!loader) continue;
        if (const auto* after = loader->PreviousLoaders())
            for (const LoaderTypeRef& type : *after)
                if (std::find(priority_.begin(), priority_.end(), type.Type) == priority_.end())
                    priority_.push_back(type.Type);
    }
    ready_.clear();
}

async::Task<void> LoaderCollection::Load() {
    engine::Application::SetGCMode(engine::GCMode::Disabled);
    co_await async::Yield();
    completion_ = async::CompletionSource<void>();
    // With no loaders registered, RunPasses completes the source before returning, and the await
    // below finds a finished task.
    const async::Task<void> done = completion_.Task();
    RunPasses();
    co_await done;
    engine::Application::SetGCMode(engine::GCMode::Enabled);
}

void LoaderCollection::RunPasses() {
    // Each pass starts at most one loader; passes follow one another until nothing is ready, so every loader
    // that is ready at the same moment starts now, the priority ones first.
    for (;;) {
        // While this is set, a loader that finishes only requests another pass through
        // checkNeeded_. Otherwise OnFinished would re-enter this method and change ready_ and
        // sorted_ in mid-pass.
        checking_ = true;
        checkNeeded_ = false;
        for (Loader* loader : sorted_)
            if (!FindEntry(loader->Type())) ready_.push_back(loader);
        // Moved rather than copied: a loader left in sorted_ would be queued again by the next
        // pass.
        std::erase_if(sorted_, [this](Loader* loader) {
            return std::find(ready_.begin(), ready_.end(), loader) != ready_.end();
        });
        const bool readyWasEmpty = ready_.empty();
        if (!readyWasEmpty) StartOne();
        if (readyWasEmpty && running_.empty() && sorted_.empty()) completion_.TrySetResult();
        checking_ = false;
        if (ready_.empty()) {
            if (!checkNeeded_) return;
        } else {
            checkNeeded_ = true;
        }
    }
}

void LoaderCollection::StartOne() {
    // Needs a non-empty ready_. priority_ gives membership, not rank: with ready_ holding A, B, C
    // and priority_ holding C, B, loader B starts first. When none matches, the first ready loader
    // starts.
    auto chosen = ready_.begin();
    for (auto it = ready_.begin(); it != ready_.end(); ++it) {
        const auto priority = std::find(priority_.begin(), priority_.end(), (*it)->Type());
        if (priority != priority_.end()) {
            priority_.erase(priority);
            chosen = it;
            break;
        }
    }
    Loader* loader = *chosen;
    ready_.erase(chosen);
    // Subscribing and listing come before the start, so OnFinished finds the loader in running_
    // however soon it finishes.
    loader->OnLoaderFinished.Subscribe(this, &LoaderCollection::OnFinished);
    running_.push_back(loader);
    // Failures surface in the engine's error log; such a loader never finishes.
    async::FireAndForget(loader->LoadAsync(*this, profiler_), nullptr, true);
}

void LoaderCollection::OnFinished(Loader& loader) {
    if (progress_) progress_->NextStep();
    // Must happen before the passes below, whose completion test needs running_ to be empty after
    // the last loader.
    Erase(running_, &loader);
    loader.OnLoaderFinished.Unsubscribe(this, &LoaderCollection::OnFinished);
    const std::type_index type = loader.Type();
    for (Entry& entry : dependencies_)
        std::erase_if(entry.Waits, [type](const LoaderTypeRef& ref) { return ref.Type == type; });
    // Having no entry is what makes a loader ready. Waits of A, A, B shrink to B when A finishes,
    // since both copies go, and the entry disappears when B does.
    std::erase_if(dependencies_, [](const Entry& entry) { return entry.Waits.empty(); });
    if (!checking_)
        RunPasses();
    else
        checkNeeded_ = true;
}

void LoaderCollection::SetFrame(int frame) { profiler_.SetFrame(frame); }

void LoaderCollection::StopLoading() {
    // Emptying sorted_ keeps the remaining loaders from starting. With dependencies_ empty too,
    // PrintStillLoading lists no waits and TotalLoadersBefore returns 0.
    sorted_.clear();
    dependencies_.clear();
    for (Loader* loader : running_) loader->Stop();
}

void LoaderCollection::PrintStillLoading() const {
    std::string still = "Still loading: ";
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (i > 0) still += ", ";
        still += running_[i]->Name().value_or("");
    }
    engine::Console::Log(still);
    std::string toLoad = "To load:\n";
    for (const Entry& entry : dependencies_) {
        toLoad += entry.Name;
        toLoad += " waits for: ";
        for (std::size_t i = 0; i < entry.Waits.size(); ++i) {
            if (i > 0) toLoad += ", ";
            toLoad += entry.Waits[i].Name;
        }
        toLoad += "\n";
    }
    engine::Console::Log(toLoad);
}

// Counts the distinct loaders still to finish ahead of this type, directly or through others. With
// C waiting for B and B for A, the result for C is 2, and 1 once A has finished. A type without an
// entry gives 0.
int LoaderCollection::TotalLoadersBefore(std::type_index type) const {
    std::vector<std::type_index> seen;
    std::vector<std::type_index> pending{type};
    while (!pending.empty()) {
        const std::type_index current = pending.back();
        pending.pop_back();
        const Entry* entry = FindEntry(current);
        if (!entry) continue;
        for (const LoaderTypeRef& waited : entry->Waits) {
            if (waited.Type == type || std::find(seen.begin(), seen.end(), waited.Type) != seen.end()) continue;
            seen.push_back(waited.Type);
            pending.push_back(waited.Type);
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace corvane
