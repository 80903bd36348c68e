#pragma once

#include <cstdint>

namespace corvane {

// The platform's answer to the tracking-consent prompt, handed to the consent alert's completion.
enum class TrackingAuthorizationStatus : int32_t {
    NotRequired = 0,
    NotDetermined = 1,
    Restricted = 2,
    Denied = 3,
    Authorized = 4,
};

}  // namespace corvane
