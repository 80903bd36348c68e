/*
 * Fills the level-end coin settings from JSON, refusing an inverted range, and later lets remote
 * values replace the three multiplier settings.
 */
#include "meta/currency/PrefabLevelCurrencyConfig.hpp"

#include <stdexcept>
#include <string>

#include "services/config/ConfigJson.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

void PrefabLevelCurrencyConfig::Read(PrefabLevelCurrencyConfig& config, const nlohmann::json& data) {
    // Thrown before any member is written, so config is unchanged in this case.
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
    ConfigJson::Read(data, "CurrencyFromLevelCompleteMin", config._currencyFromLevelCompleteMin);
    ConfigJson::Read(data, "CurrencyFromLevelCompleteMax", config._currencyFromLevelCompleteMax);
    ConfigJson::Read(data, "CurrencyMultiplier", config._currencyMultiplier);
    ConfigJson::Read(data, "CurrencyMultiplierLevelStart", config._currencyMultiplierLevelStart);
    ConfigJson::Read(data, "CurrencyMultiplierLevelInterval", config._currencyMultiplierLevelInterval);
    // Compared only once both ends are read, whichever comes first in the JSON. Equal ends pass,
    // so 10 and 10 is a fixed amount, while 25 and 20 is refused with "25 > 20" in the message.
    if (config._currencyFromLevelCompleteMin > config._currencyFromLevelCompleteMax)
        ConfigJson::Fail("CurrencyFromLevelCompleteMin",
                         "must not exceed CurrencyFromLevelCompleteMax (" +
                             std::to_string(config._currencyFromLevelCompleteMin) + " > " +
                             std::to_string(config._currencyFromLevelCompleteMax) + ")");
}

// The minimum and maximum are not read here, so the order checked in Read still holds afterwards.
void PrefabLevelCurrencyConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("LevelCurrency_CurrencyMultiplier", "currencyMultiplier", _currencyMultiplier);
    remote.Read("LevelCurrency_CurrencyMultiplierLevelStart", "currencyMultiplierLevelStart",
                _currencyMultiplierLevelStart);
    remote.Read("LevelCurrency_CurrencyMultiplierLevelInterval", "currencyMultiplierLevelInterval",
                _currencyMultiplierLevelInterval);
}

}  // namespace corvane
