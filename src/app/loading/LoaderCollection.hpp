#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/loading/ILoadingProgress.hpp"
#include "app/loading/Loader.hpp"
#include "async/CompletionSource.hpp"
#include "async/Task.hpp"

namespace corvane {

class PerformanceService;

// The start-up loaders, keyed by run-time type (one per type, in registration order), and their scheduler:
// every loader starts as soon as everything it waits for has finished, several run at once, and the
// high-priority loader and the loaders it waits for are preferred when several are ready.
// Main thread only.
class LoaderCollection {
public:
    explicit LoaderCollection(PerformanceService& profiler);
    ~LoaderCollection();
    LoaderCollection(const LoaderCollection&) = delete;
    LoaderCollection& operator=(const LoaderCollection&) = delete;

    // Registers a loader. A second loader of the same type is refused (std::invalid_argument).
    Loader& Add(std::unique_ptr<Loader> loader);
    template <class T>
    T& Add(std::unique_ptr<T> loader) {
        return static_cast<T&>(Add(std::unique_ptr<Loader>(std::move(loader))));
    }
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // The loader registered under exactly this type; a type not registered raises std::out_of_range.
    Loader& GetLoader(std::type_index type) const;
    template <class T>
    T& GetLoader() const {
        if (Loader* loader = Find(typeid(T))) return static_cast<T&>(*loader);
        ThrowMissing(corvane::TypeName<T>());
    }
    bool Contains(std::type_index type) const { return Find(type) != nullptr; }
    std::size_t Count() const { return loaders_.size(); }
    // The loaders in registration order.
    std::vector<Loader*> Loaders() const;

    // Builds the dependency map, the topological order and the priority list. Declaration errors (a type
    // repeated in one list, a cycle, a LoadAfter type that is not registered) are raised here.
    void PrepareLoading(std::type_index highPriority, ILoadingProgress* progress);
    template <class THigh>
    void PrepareLoading(ILoadingProgress* progress) {
        PrepareLoading(typeid(THigh), progress);
    }

    // Finishes when every loader has finished. The garbage collector is off from the start until then.
    async::Task<void> Load();

    void SetFrame(int frame);
    // No further loader starts; running ones go on, and the last of them completes loading as usual.
    void StopLoading();

    // Diagnostics.
    void PrintStillLoading() const;
    int TotalLoadersBefore(std::type_index type) const;
    template <class T>
    int TotalLoadersBefore() const {
        return TotalLoadersBefore(typeid(T));
    }
    // The loaders in the topological order found by PrepareLoading.
    const std::vector<Loader*>& SortedOrder() const { return order_; }
    std::size_t RunningCount() const { return running_.size(); }

private:
    struct Entry {
        std::type_index Type;
        std::string Name;
        std::vector<LoaderTypeRef> Waits;
    };

    Loader* Find(std::type_index type) const;
    Entry* FindEntry(std::type_index type);
    const Entry* FindEntry(std::type_index type) const;
    Entry& GetOrAddEntry(const LoaderTypeRef& type);
    void RunPasses();
    void StartOne();
    void OnFinished(Loader& loader);
    [[noreturn]] static void ThrowMissing(const std::string& name);

    PerformanceService& profiler_;
    ILoadingProgress* progress_ = nullptr;
    std::vector<std::unique_ptr<Loader>> loaders_;
    std::vector<Entry> dependencies_;
    std::vector<Loader*> order_;
    std::vector<Loader*> sorted_;
    std::vector<std::type_index> priority_;
    std::vector<Loader*> ready_;
    std::vector<Loader*> running_;
    async::CompletionSource<void> completion_;
    bool checking_ = false;
    bool checkNeeded_ = false;
};

}  // namespace corvane
