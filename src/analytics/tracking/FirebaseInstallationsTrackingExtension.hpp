#pragma once

#include <string_view>

namespace corvane {

class ITracking;

// Reports the Firebase installation id (event "fid").
class FirebaseInstallationsTrackingExtension {
public:
    static void TrackFirebaseInstallationsId(ITracking& tracking, std::string_view id);
};

}  // namespace corvane
