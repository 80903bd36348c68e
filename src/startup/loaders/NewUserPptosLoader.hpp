#pragma once

#include <functional>
#include <memory>

#include "app/loading/Loader.hpp"
#include "async/Task.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

class AddressablesLoader;
class CreateAppSystemsLoader;
class FirebaseLoader;
class GdprService;
class InitAppSystemsLoader;
class InitFirstSessionLoader;
class InitTrackingLoader;
class IPlayerPrefs;
class IPptosUIService;
class ITimeService;
class LocaleServiceLoader;
class PptosUIService;

// Creates the store of the player's privacy decisions (published as the service's Instance) and asks a new
// user to accept the privacy policy and terms.
class NewUserPptosLoader : public LoaderBase<NewUserPptosLoader> {
public:
    using After = LoadAfter<LocaleServiceLoader, FirebaseLoader, InitFirstSessionLoader, InitTrackingLoader,
                            CreateAppSystemsLoader, InitAppSystemsLoader, AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    static constexpr const char* ForceGdprPopupKey = "Cheats.Gdpr.ForceGdprPopup";

    // Makes the run's consent store (a GdprService over the preferences unless replaced, for checks that need a
    // store answering differently). Back to the default at the static reset.
    using ServiceFactory = std::function<std::unique_ptr<GdprService>(bool gdpr, bool ccpa, IPlayerPrefs* prefs,
                                                                      ITimeService* time, IPptosUIService* popups)>;
    static void SetServiceFactory(ServiceFactory factory);

    explicit NewUserPptosLoader(Contexts& contexts);
    ~NewUserPptosLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;
    // The consent popup with the service on its entity; done when it (or the opt-out popup after it) completes.
    async::Task<void> ShowGdprPopup(GdprService& service);

    GdprService* Service = nullptr;
    corvane::PptosUIService* PptosUIService = nullptr;

private:
    Contexts& _contexts;
    std::unique_ptr<corvane::PptosUIService> pptosUIService_;
    std::unique_ptr<GdprService> service_;
};

}  // namespace corvane
