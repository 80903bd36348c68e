#pragma once

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/ICurrencyConfig.hpp"

namespace corvane {

// The currency settings asset ("QorCurrencyConfig"): members named like the properties. Update re-reads
// "Currency_CurrencyMultiplier", "Currency_CurrencyMultiplierLevelStart" and
// "Currency_CurrencyMultiplierLevelInterval"; a key that is missing or unreadable keeps its value.
class PrefabCurrencyConfig : public engine::Cloneable<PrefabCurrencyConfig, engine::Component>, public ICurrencyConfig {
public:
    PrefabCurrencyConfig() = default;
    PrefabCurrencyConfig(const PrefabCurrencyConfig&) = default;
    // A member of the wrong form, a negative duration, delay, spread or particle count is refused naming it.
    static void Read(PrefabCurrencyConfig& config, const nlohmann::json& data);

    void Update() override;
    float FlyingMoneyCurveDistance() const override { return _flyingMoneyCurveDistance; }
    float FlyingMoneyDuration() const override { return _flyingMoneyDuration; }
    float FlyingMoneyDelay() const override { return _flyingMoneyDelay; }
    int32_t FlyingMoneyParticles() const override { return _flyingMoneyParticles; }
    int32_t CurrencyFromLevelCompleteMin() const override { return _currencyFromLevelCompleteMin; }
    int32_t CurrencyFromLevelCompleteMax() const override { return _currencyFromLevelCompleteMax; }
    int32_t CurrencyMultiplier() const override { return _currencyMultiplier; }
    int32_t CurrencyMultiplierLevelStart() const override { return _currencyMultiplierLevelStart; }
    int32_t CurrencyMultiplierLevelInterval() const override { return _currencyMultiplierLevelInterval; }

private:
    float _flyingMoneyCurveDistance = 0.3f;
    float _flyingMoneyDuration = 1.0f;
    float _flyingMoneyDelay = 0.3f;
    int32_t _flyingMoneyParticles = 10;
    int32_t _currencyFromLevelCompleteMin = 10;
    int32_t _currencyFromLevelCompleteMax = 20;
    int32_t _currencyMultiplier = 3;
    int32_t _currencyMultiplierLevelStart = 3;
    int32_t _currencyMultiplierLevelInterval = 2;
};

}  // namespace corvane
