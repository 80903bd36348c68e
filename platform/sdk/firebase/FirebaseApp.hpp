#pragma once

#include <optional>
#include <string>

#include "async/Task.hpp"

namespace sdk {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// Stand-in of the Firebase app: the dependency check (answering at a later frame with the status set for
// tests, Available by default) and the default app instance.
class FirebaseApp {
public:
    static async::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static void SetDependencyStatus(DependencyStatus status);
    static const char* Name(DependencyStatus status);

    static FirebaseApp& DefaultInstance();
    static bool HasDefaultInstance();

    static void Reset();
};

// Stand-in of Firebase Installations: the installation id of the device, or a failure when told to fail.
class FirebaseInstallations {
public:
    static FirebaseInstallations& DefaultInstance();
    async::Task<std::string> GetIdAsync();

    static void SetId(std::string id);
    static void SetFailure(bool fail);
    static int Requests();
};

// Stand-in of the crash reports: the collection switch and the user id.
class Crashlytics {
public:
    static void SetCrashlyticsCollectionEnabled(bool enabled);
    static void SetUserId(std::string id);
    static std::optional<bool> CollectionEnabled();
    static std::optional<std::string> UserId();
};

}  // namespace sdk
