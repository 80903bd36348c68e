#include "sdk/firebase/FirebaseApp.hpp"

#include <memory>
#include <mutex>
#include <stdexcept>

#include "async/Waits.hpp"
#include "engine/StaticReset.hpp"

namespace sdk {

namespace {

struct State {
    DependencyStatus status = DependencyStatus::Available;
    std::unique_ptr<FirebaseApp> app;
    std::unique_ptr<FirebaseInstallations> installations;
    std::string installationId = "fid-standin-0001";
    bool installationFails = false;
    int installationRequests = 0;
    std::optional<bool> crashCollection;
    std::optional<std::string> crashUserId;
};

State& Shared() {
    static State state;
    static std::once_flag registered;
    std::call_once(registered, [] { engine::StaticReset::Register("sdk.FirebaseApp", [] { FirebaseApp::Reset(); }); });
    return state;
}

}  // namespace

async::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    co_await async::Yield();
    co_return Shared().status;
}

void FirebaseApp::SetDependencyStatus(DependencyStatus status) { Shared().status = status; }

const char* FirebaseApp::Name(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

FirebaseApp& FirebaseApp::DefaultInstance() {
    auto& state = Shared();
    if (!state.app) state.app = std::make_unique<FirebaseApp>();
    return *state.app;
}

bool FirebaseApp::HasDefaultInstance() { return Shared().app != nullptr; }

void FirebaseApp::Reset() { Shared() = State{}; }

FirebaseInstallations& FirebaseInstallations::DefaultInstance() {
    auto& state = Shared();
    if (!state.installations) state.installations = std::make_unique<FirebaseInstallations>();
    return *state.installations;
}

async::Task<std::string> FirebaseInstallations::GetIdAsync() {
    ++Shared().installationRequests;
    co_await async::Yield();
    if (Shared().installationFails) throw std::runtime_error("Firebase Installations: the id could not be read");
    co_return Shared().installationId;
}

void FirebaseInstallations::SetId(std::string id) { Shared().installationId = std::move(id); }
void FirebaseInstallations::SetFailure(bool fail) { Shared().installationFails = fail; }
int FirebaseInstallations::Requests() { return Shared().installationRequests; }

void Crashlytics::SetCrashlyticsCollectionEnabled(bool enabled) { Shared().crashCollection = enabled; }
void Crashlytics::SetUserId(std::string id) { Shared().crashUserId = std::move(id); }
std::optional<bool> Crashlytics::CollectionEnabled() { return Shared().crashCollection; }
std::optional<std::string> Crashlytics::UserId() { return Shared().crashUserId; }

}  // namespace sdk
