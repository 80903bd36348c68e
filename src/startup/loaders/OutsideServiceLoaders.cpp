// The start-up steps of the outside SDKs.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "analytics/tracking/FirebaseInstallationsTrackingExtension.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "async/CompletionSource.hpp"
#include "consent/att/AttService.hpp"
#include "engine/Application.hpp"
#include "engine/services/CrashReportHandler.hpp"
#include "engine/services/StavoServices.hpp"
#include "sdk/facebook/FB.hpp"
#include "sdk/firebase/FirebaseApp.hpp"
#include "services/consent/GdprService.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/logging/LogText.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

// A failed Firebase start is logged and ends the step normally instead of throwing, so nothing
// here asks the SDK for an id it cannot give.
async::Task<void> FirebaseInstallationsLoader::Load(LoaderCollection& loaders) {
    LibraryLogger logger = LibraryLogger::For<FirebaseInstallationsLoader>();
    if (!loaders.GetLoader<FirebaseLoader>().IsFirebaseInitialized) {
        logger.Error("Could not initialize Firebase Installations due to failed Firebase initialization");
        co_return;
    }
    const std::string id = co_await sdk::FirebaseInstallations::DefaultInstance().GetIdAsync();
    logger.Info("Firebase Installations id: " + LogText::Escape(id));
    // Tracking may be null, and then the id is only logged. The log gets an escaped copy, while
    // tracking gets the id as it was returned.
    if (Tracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking)
        FirebaseInstallationsTrackingExtension::TrackFirebaseInstallationsId(*tracking, id);
}

async::Task<void> InitFacebookLoader::Load(LoaderCollection&) {
    // An SDK that is already running is not initialised a second time.
    if (sdk::FB::IsInitialized()) co_return;
    // Shared between the callback and this coroutine, so the source stays alive whichever of the
    // two lets go of it last.
    auto done = std::make_shared<async::CompletionSource<bool>>();
    sdk::FB::Init([done] { done->TrySetResult(true); });
    co_await done->Task();
}

namespace {

// Only an explicit opt-out counts as refusal; every other status lets analytics run. The
// Crashlytics, Facebook and crash-report steps below share this test.
bool AnalyticsOptOut(const IGdprService& gdpr) { return gdpr.GdprAnalytics() == GdprStatus::OptOut; }

}  // namespace

async::Task<void> FirebaseModulesLoader::Load(LoaderCollection& loaders) {
    if (!loaders.GetLoader<FirebaseLoader>().IsFirebaseInitialized) {
        LibraryLogger::For<FirebaseModulesLoader>().Error(
            "Could not initialize Firebase Module due to failed Firebase initialization");
        co_return;
    }
    // Consent is read here, when the step runs, so the decision must have been made by an earlier
    // step.
    const bool optOut = AnalyticsOptOut(GdprService::Instance());
    // Set in both directions, because Crashlytics remembers this switch between runs and an
    // earlier choice would otherwise stay in force.
    sdk::Crashlytics::SetCrashlyticsCollectionEnabled(!optOut);
    if (!optOut) sdk::Crashlytics::SetUserId(engine::Application::deviceUniqueIdentifier());
}

async::Task<void> FacebookLoader::Load(LoaderCollection& loaders) {
    const IGdprService& gdpr = GdprService::Instance();
    const CurrentPlatformData& platform = loaders.GetLoader<CreateAppSystemsLoader>().CorvaneService->CurrentPlatform;
    AttService* att = loaders.GetLoader<AttLoader>().Service;
    // Without an authorization service the status is NotRequired, which counts below as permission
    // to track.
    const TrackingAuthorizationStatus status =
        att != nullptr ? att->GetTrackingAuthorizationStatus() : TrackingAuthorizationStatus::NotRequired;

    const bool analyticsAllowed = !AnalyticsOptOut(gdpr);
    sdk::FB::SetAdvertiserIDCollectionEnabled(analyticsAllowed);
    sdk::FB::SetAutoLogAppEventsEnabled(analyticsAllowed);
    // Only a refusal turns tracking off: NotRequired gives true, Denied and Restricted give false.
    // This is separate from the analytics consent used above.
    const bool tracking =
        status != TrackingAuthorizationStatus::Restricted && status != TrackingAuthorizationStatus::Denied;
    sdk::FB::SetAdvertiserTrackingEnabled(tracking);
    std::vector<std::string> options;
    // "LDU" is Facebook's Limited Data Use option. Without an advertising opt-out the list stays
    // empty, and it is still sent, so that no limit is requested.
    if (gdpr.GdprAdvertising() == GdprStatus::OptOut) options.emplace_back("LDU");
    sdk::FB::SetDataProcessingOptions(options);

    // In the editor the step ends here, with the core SDK configured but the Audience Network
    // settings untouched.
    if (platform.isStavoEditor) co_return;
    if (platform.isIos) sdk::FB::AudienceNetworkSettings::SetAdvertiserTrackingEnabled(tracking);
    // The list is moved only at its last use; the core SDK call above needs it intact.
    sdk::FB::AudienceNetworkSettings::SetDataProcessingOptions(std::move(options));
}

async::Task<void> StavoCrashReporterLoader::Load(LoaderCollection&) {
    // After an opt-out no device id is attached to the crash reports.
    if (AnalyticsOptOut(GdprService::Instance())) co_return;
    engine::CrashReportHandler::SetUserMetadata("user_id", engine::Application::deviceUniqueIdentifier());
}

async::Task<void> StavoServicesLoader::Load(LoaderCollection&) {
    engine::InitializationOptions options;
    options.SetEnvironmentName("production");
    // Keeps the error alive beyond its handler, so the chain can be walked below and start-up does
    // not see an exception.
    std::exception_ptr failure;
    try {
        co_await engine::StavoServices::InitializeAsync(options);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // The failure and every error it wraps, outermost first.
    LibraryLogger logger = LibraryLogger::For<StavoServicesLoader>();
    // Each pass logs one error and moves to the one inside it. If B wraps A, the first pass logs B
    // and stores A in inner; the second logs A, finds nothing nested, leaves inner null and ends
    // the loop.
    while (failure) {
        std::exception_ptr inner;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            logger.Error(LogText::Escape(error.what()));
            try {
                std::rethrow_if_nested(error);
            } catch (...) {
                inner = std::current_exception();
            }
        } catch (...) {
            // Something that is not a std::exception has no text to read and no nested error to
            // follow, so the chain ends here.
            logger.Error("unknown error");
        }
        failure = inner;
    }
}

}  // namespace corvane
