/*
 * Fills the currency settings from JSON and later lets remote values replace the three multiplier
 * settings. Read checks the flight settings after loading them, while Update leaves those and the
 * level-complete amounts as they were.
 */
#include "meta/currency/PrefabCurrencyConfig.hpp"

#include <stdexcept>
#include <string>

#include "services/config/ConfigJson.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

namespace {

// Works for both the float and the integer settings. Zero passes, so a duration of 0 or no
// particles at all is accepted, while -1 is refused.
template <typename T>
void RequireNotNegative(const char* member, T value) {
    if (value < 0) ConfigJson::Fail(member, "must not be negative");
}

}  // namespace

void PrefabCurrencyConfig::Read(PrefabCurrencyConfig& config, const nlohmann::json& data) {
    // Thrown before any member is written, so config is unchanged in this case.
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
    ConfigJson::Read(data, "FlyingMoneyCurveDistance", config._flyingMoneyCurveDistance);
    ConfigJson::Read(data, "FlyingMoneyDuration", config._flyingMoneyDuration);
    ConfigJson::Read(data, "FlyingMoneyDelay", config._flyingMoneyDelay);
    ConfigJson::Read(data, "FlyingMoneyParticles", config._flyingMoneyParticles);
    ConfigJson::Read(data, "CurrencyFromLevelCompleteMin", config._currencyFromLevelCompleteMin);
    ConfigJson::Read(data, "CurrencyFromLevelCompleteMax", config._currencyFromLevelCompleteMax);
    ConfigJson::Read(data, "CurrencyMultiplier", config._currencyMultiplier);
    ConfigJson::Read(data, "CurrencyMultiplierLevelStart", config._currencyMultiplierLevelStart);
    ConfigJson::Read(data, "CurrencyMultiplierLevelInterval", config._currencyMultiplierLevelInterval);
    // The checks look at the members of config rather than at the JSON, so they have to follow the
    // reads above.
    RequireNotNegative("FlyingMoneyCurveDistance", config._flyingMoneyCurveDistance);
    RequireNotNegative("FlyingMoneyDuration", config._flyingMoneyDuration);
    RequireNotNegative("FlyingMoneyDelay", config._flyingMoneyDelay);
    RequireNotNegative("FlyingMoneyParticles", config._flyingMoneyParticles);
}

// The keys start with "Currency_", which keeps these values apart from the level-end settings
// under "LevelCurrency_".
void PrefabCurrencyConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Currency_CurrencyMultiplier", "currencyMultiplier", _currencyMultiplier);
    remote.Read("Currency_CurrencyMultiplierLevelStart", "currencyMultiplierLevelStart", _currencyMultiplierLevelStart);
    remote.Read("Currency_CurrencyMultiplierLevelInterval", "currencyMultiplierLevelInterval",
                _currencyMultiplierLevelInterval);
}

}  // namespace corvane
