/*
 * Runs one start-up step around the derived class's Load: time it, give up a turn, announce the
 * finish, then set the loaded flag.
 */
#include "app/loading/Loader.hpp"

#include "async/Waits.hpp"
#include "services/profiling/PerformanceService.hpp"

namespace corvane {

Loader::Loader() = default;
Loader::Loader(std::string name) : name_(std::move(name)) {}
Loader::~Loader() = default;

LibraryLogger* Loader::Logger() const {
    if (!name_) return nullptr;
    // The step name only decides whether there is a logger; it is built on first use.
    if (!logger_) logger_ = std::make_unique<LibraryLogger>(Info().Name);
    return logger_.get();
}

async::Task<void> Loader::LoadAsync(LoaderCollection& loaders, PerformanceService& profiler) {
    const LoaderInfo& info = Info();
    profiler.StartWatch(info.Type, info.Name);
    co_await Load(loaders);
    // Stopped before the yield, so the extra turn is not timed.
    profiler.StopWatch(info.Type);
    // Finishing always happens in a later turn of the main loop than the start.
    co_await async::Yield();
    if (OnLoaderFinished.HasSubscribers()) OnLoaderFinished.Raise(*this);
    isLoaded_ = true;
}

const std::vector<LoaderTypeRef>* Loader::NextLoaders() const {
    const LoaderInfo& info = Info();
    // An empty LoadBefore<> gives an empty list, not null.
    return info.HasBefore ? &info.Before : nullptr;
}

const std::vector<LoaderTypeRef>* Loader::PreviousLoaders() const {
    const LoaderInfo& info = Info();
    return info.HasAfter ? &info.After : nullptr;
}

std::string ToString(const Loader* loader) { return loader ? loader->TypeName() : std::string("null"); }

}  // namespace corvane
