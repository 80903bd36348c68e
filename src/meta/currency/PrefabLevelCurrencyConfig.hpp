#pragma once

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/ILevelCurrencyConfig.hpp"

namespace corvane {

// The level-end settings asset ("QorLevelCurrencyConfig"): members named like the properties. Update re-reads
// "LevelCurrency_CurrencyMultiplier", "LevelCurrency_CurrencyMultiplierLevelStart" and
// "LevelCurrency_CurrencyMultiplierLevelInterval"; a key that is missing or unreadable keeps its value.
class PrefabLevelCurrencyConfig : public engine::Cloneable<PrefabLevelCurrencyConfig, engine::Component>,
                                  public ILevelCurrencyConfig {
public:
    PrefabLevelCurrencyConfig() = default;
    PrefabLevelCurrencyConfig(const PrefabLevelCurrencyConfig&) = default;
    // A minimum above the maximum is refused (the draw would have no range), as is a member of the wrong form.
    static void Read(PrefabLevelCurrencyConfig& config, const nlohmann::json& data);

    void Update() override;
    int32_t CurrencyFromLevelCompleteMin() const override { return _currencyFromLevelCompleteMin; }
    int32_t CurrencyFromLevelCompleteMax() const override { return _currencyFromLevelCompleteMax; }
    int32_t CurrencyMultiplier() const override { return _currencyMultiplier; }
    int32_t CurrencyMultiplierLevelStart() const override { return _currencyMultiplierLevelStart; }
    int32_t CurrencyMultiplierLevelInterval() const override { return _currencyMultiplierLevelInterval; }

private:
    int32_t _currencyFromLevelCompleteMin = 10;
    int32_t _currencyFromLevelCompleteMax = 20;
    int32_t _currencyMultiplier = 3;
    int32_t _currencyMultiplierLevelStart = 3;
    int32_t _currencyMultiplierLevelInterval = 2;
};

}  // namespace corvane
