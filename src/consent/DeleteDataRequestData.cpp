#include "consent/DeleteDataRequestData.hpp"

#include <nlohmann/json.hpp>

namespace corvane {

std::string DeleteDataRequestData::ToJson() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    if (EmailAddress) body["EmailAddress"] = *EmailAddress;
    if (Idfv) body["idfv"] = *Idfv;
    if (AdvertisingId) body["AdvertisingId"] = *AdvertisingId;
    if (Platform) body["Platform"] = *Platform;
    // Text that is not valid UTF-8 is replaced rather than refused: the e-mail comes from the keyboard.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace corvane
