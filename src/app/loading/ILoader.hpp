#pragma once

#include <vector>

#include "app/loading/LoaderDeclarations.hpp"
#include "async/Task.hpp"

namespace corvane {

class LoaderCollection;
class PerformanceService;

class ILoader {
public:
    virtual ~ILoader() = default;
    virtual async::Task<void> LoadAsync(LoaderCollection& loaders, PerformanceService& profiler) = 0;
    // The declared LoadBefore types, or null when the class declares none.
    virtual const std::vector<LoaderTypeRef>* NextLoaders() const = 0;
    // The declared LoadAfter types, or null when the class declares none.
    virtual const std::vector<LoaderTypeRef>* PreviousLoaders() const = 0;
};

}  // namespace corvane
