#pragma once

#include <cstdint>

namespace corvane {

// The platform's answer to the tracking-consent prompt, handed to the consent alert's completion. 0 to 3 are
// the prompt's own values; NotRequired marks a platform without the prompt.
enum class TrackingAuthorizationStatus : int32_t {
    NotRequired = -1,
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

}  // namespace corvane
