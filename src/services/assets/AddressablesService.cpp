/*
 * Sorts resource manager errors into those to log and those to raise, and answers whether an asset
 * can be opened without a download. Init installs the handler, which searches an error's nested
 * causes for a remote failure. The cache check picks its test by platform: asset packs are looked
 * up at once, while the download size is awaited.
 */
#include "services/assets/AddressablesService.hpp"

#include <filesystem>

#include "engine/Application.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/addressables/RemoteProviderException.hpp"
#include "engine/addressables/ResourceManager.hpp"

namespace corvane {

namespace {

// Calls `visit` with the error and each nested error, outermost first, until it returns true.
template <class Visit>
bool WalkChain(std::exception_ptr error, Visit visit) {
    // Each error is rethrown to reach its object. One made by std::throw_with_nested also derives
    // from std::nested_exception, which leads to its cause; without a cause the pointer is null
    // and the loop ends. Something not derived from std::exception ends the walk too.
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& current) {
            if (visit(current)) return true;
            const auto* nested = dynamic_cast<const std::nested_exception*>(&current);
            error = nested ? nested->nested_ptr() : nullptr;
        } catch (...) {
            return false;
        }
    }
    return false;
}

}  // namespace

AddressablesService::AddressablesService(std::shared_ptr<ILogger> logger) : logger_(std::move(logger)) {}

void AddressablesService::Init() {
    // The handler captures this, so the service has to outlive its use by the resource manager.
    engine::ResourceManager::SetExceptionHandler([this](const std::string& operation, std::exception_ptr error) {
        OnResourceManagerException(operation, error);
    });
}

std::string AddressablesService::FullText(std::exception_ptr error) {
    std::string text;
    // Returning false keeps the walk going to the last cause, giving for example "load failed --->
    // timeout".
    WalkChain(error, [&text](const std::exception& current) {
        if (!text.empty()) text += " ---> ";
        text += current.what();
        return false;
    });
    return text;
}

void AddressablesService::OnResourceManagerException(const std::string& operation, std::exception_ptr error) {
    (void)operation;
    const bool remote = WalkChain(error, [](const std::exception& current) {
        return dynamic_cast<const engine::RemoteProviderException*>(&current) != nullptr;
    });
    if (remote) {
        if (logger_) logger_->Error(FullText(error));
        return;
    }
    // Raises the original object, nested causes included, out of the handler into the resource
    // manager.
    std::rethrow_exception(error);
}

async::Task<bool> AddressablesService::IsAssetCachedAsync(const engine::ResourceLocation& location) {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android: return async::Task<bool>::FromResult(IsPadPackCached(location));
    case engine::RuntimePlatform::IPhonePlayer: return IsCdnBundleCached(location);
    default: return async::Task<bool>::FromResult(true);
    }
}

// The location is taken by value because the coroutine can outlive the caller's reference.
async::Task<bool> AddressablesService::IsCdnBundleCached(engine::ResourceLocation location) {
    const auto handle = engine::Addressables::GetDownloadSizeAsync(location);
    std::int64_t size = 0;
    try {
        size = co_await handle.Task();
    } catch (...) {
        // The handle is released on both paths, here before the error goes on to the awaiting
        // caller.
        handle.Release();
        throw;
    }
    handle.Release();
    co_return size <= 0;
}

bool AddressablesService::IsPadPackCached(const engine::ResourceLocation& location) const {
    const auto& packs = engine::Addressables::BundleAssetPacks();
    for (const engine::ResourceLocation& dependency : location.Dependencies) {
        // Packs are looked up by file name without folder and last extension: "a/levels.bundle"
        // gives "levels". Bundles that belong to no pack are passed over, and a location without
        // dependencies counts as cached.
        const std::string bundle = std::filesystem::path(dependency.InternalId).stem().string();
        const auto pack = packs.find(bundle);
        if (pack != packs.end() && !engine::Addressables::GetAssetPackPath(pack->second)) return false;
    }
    return true;
}

}  // namespace corvane
