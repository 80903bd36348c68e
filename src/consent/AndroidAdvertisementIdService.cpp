/*
 * Fetches the advertising id through a chain of bridge calls, in which the player's current
 * activity comes first because the id client takes it as its argument. A missing activity or
 * answer is thrown as an exception, so it leaves by the same path as an exception from the bridge:
 * one debug log entry, then the fallback id.
 */
#include "consent/AndroidAdvertisementIdService.hpp"

#include <spdlog/spdlog.h>

#include <exception>
#include <stdexcept>

#include "sdk/bridge/RuntimeBridge.hpp"
#include "sdk/bridge/RuntimeBridgeObject.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

std::string AndroidAdvertisementIdService::GetAdvertisementId() {
    static const auto logger = LogManager::GetLogger<AndroidAdvertisementIdService>();
    try {
        const sdk::RuntimeBridgeClass player(sdk::RuntimeBridgeObject::PlayerClassName);
        const std::optional<sdk::RuntimeBridgeObject> activity = player.GetStaticObject("currentActivity");
        if (!activity) throw std::runtime_error("there is no current activity");
        const sdk::RuntimeBridgeClass client(sdk::RuntimeBridgeObject::AdvertisingIdClientClassName);
        const std::optional<sdk::RuntimeBridgeObject> info =
            client.CallStaticObject("getAdvertisingIdInfo", {activity->AsArgument()});
        if (!info) throw std::runtime_error("the advertising-id client gave no answer");
        return info->CallString("getId");
    } catch (const std::exception& error) {
        logger->debug("Exception thrown while trying to get Android Ad Id: {0}", error.what());
    }
    // Reached only after a caught exception, since the try block otherwise returns the id.
    return EmptyId;
}

}  // namespace corvane
