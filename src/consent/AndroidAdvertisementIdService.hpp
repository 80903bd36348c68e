#pragma once

#include <string>

namespace corvane {

// Reads the device's advertising identifier from Google Play services through the runtime bridge, at once
// (the client call blocks on a phone). Any failure gives the all-zero id; the log says only that it failed.
class AndroidAdvertisementIdService {
public:
    static constexpr const char* EmptyId = "00000000-0000-0000-0000-000000000000";

    static std::string GetAdvertisementId();
};

}  // namespace corvane
