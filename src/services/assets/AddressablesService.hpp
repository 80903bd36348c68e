#pragma once

#include <exception>
#include <memory>
#include <string>

#include "async/Task.hpp"
#include "engine/addressables/ResourceLocation.hpp"
#include "services/logging/ILogger.hpp"

namespace corvane {

// Installs the addressable system's global error handler and tells whether an asset is already on the device.
class AddressablesService {
public:
    explicit AddressablesService(std::shared_ptr<ILogger> logger);

    // Makes OnResourceManagerException the resource manager's global error handler.
    void Init();
    // Remote download failures (anywhere in the error's chain of nested errors) are logged with the outer
    // error's text; every other error is raised again.
    void OnResourceManagerException(const std::string& operation, std::exception_ptr error);

    // Whether the asset at the location needs no download: the asset-pack check on Android, the download-size
    // check on iOS, and true everywhere else.
    async::Task<bool> IsAssetCachedAsync(const engine::ResourceLocation& location);
    async::Task<bool> IsCdnBundleCached(engine::ResourceLocation location);
    bool IsPadPackCached(const engine::ResourceLocation& location) const;

    // The full text of an error and its nested errors, outermost first.
    static std::string FullText(std::exception_ptr error);

private:
    std::shared_ptr<ILogger> logger_;
};

}  // namespace corvane
