#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/loading/ILoader.hpp"
#include "app/loading/LoaderDeclarations.hpp"
#include "async/Task.hpp"
#include "events/ThreadSafeEvent.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

// One start-up step with an asynchronous load. Concrete loaders derive from LoaderBase<Self> (below), which
// ties the class's declarations (After, Before, Kind) to the object, and implement Load.
class Loader : public ILoader {
public:
    ~Loader() override;
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // Raised with the loader when it has finished, before IsLoaded turns true.
    events::ThreadSafeEvent<Loader&> OnLoaderFinished;

    bool IsLoaded() const { return isLoaded_; }
    // The step name given to the named constructor; empty for unnamed loaders.
    const std::optional<std::string>& Name() const { return name_; }
    // The loader's run-time type and its declarations.
    virtual const LoaderInfo& Info() const = 0;
    std::type_index Type() const { return Info().Type; }
    // The printable full name of the loader's class.
    const std::string& TypeName() const { return Info().Name; }

    // Times Load with the profiler, then finishes in a later frame: raises OnLoaderFinished, sets IsLoaded.
    // When Load throws the loader never finishes and the returned task ends with the exception.
    async::Task<void> LoadAsync(LoaderCollection& loaders, PerformanceService& profiler) override;
    const std::vector<LoaderTypeRef>* NextLoaders() const override;
    const std::vector<LoaderTypeRef>* PreviousLoaders() const override;
    virtual async::Task<void> Load(LoaderCollection& loaders) = 0;

    // Asked of running loaders when loading is stopped; it does nothing.
    void Stop() {}

protected:
    Loader();
    explicit Loader(std::string name);

    // The logger named after the class's full name; null for loaders built with the unnamed constructor.
    LibraryLogger* Logger() const;

private:
    std::optional<std::string> name_;
    mutable std::unique_ptr<LibraryLogger> logger_;
    bool isLoaded_ = false;
};

// The printable text of a loader (its class's full name), used in dependency messages.
std::string ToString(const Loader* loader);

// Base of concrete loaders: `class MyLoader : public LoaderBase<MyLoader> { ... };` optionally with
//     using After = LoadAfter<...>;  using Before = LoadBefore<...>;  using Kind = LoaderKind<...>;
// `Base` lets a loader extend another loader class.
template <class Self, class Base = Loader>
class LoaderBase : public Base {
public:
    using Base::Base;
    const LoaderInfo& Info() const final { return LoaderInfo::Of<Self>(); }
};

}  // namespace corvane
