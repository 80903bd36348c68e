#pragma once

#include <optional>
#include <string>

namespace corvane {

// The body of a data-deletion request: compact JSON with the members in this order, absent ones left out.
struct DeleteDataRequestData {
    std::optional<std::string> EmailAddress;
    std::optional<std::string> Idfv;
    std::optional<std::string> AdvertisingId;
    std::optional<std::string> Platform;

    std::string ToJson() const;
};

}  // namespace corvane
