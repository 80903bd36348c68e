/*
 * Answers the idle game's shared questions from the configuration, the localisation and the
 * wallet, and carries each change of the idle save through one read, edit and write of the text
 * under IdleKey. Nothing is cached: a query looks up its context or backend service on the call
 * and has a fallback result when that is absent. The arithmetic helpers pin results to the ends of
 * their range instead of overflowing.
 */
#include "idle/IdleService.hpp"

#include <cmath>
#include <limits>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IIdleConfig.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

const IIdleConfig* IdleService::Config() {
    ConfigContext& config = *Contexts::sharedInstance().config;
    return config.hasIdleConfig() ? config.idle() : nullptr;
}

int32_t IdleService::GetRequiredExperienceForLevel(int32_t level) {
    const IIdleConfig* config = Config();
    if (config == nullptr || config->ExperienceBase().empty()) return 0;
    const auto& table = config->ExperienceBase();
    if (level < 0) return table.front();
    if (static_cast<std::size_t>(level) >= table.size()) return table.back();
    return table[static_cast<std::size_t>(level)];
}

int32_t IdleService::GetCollectCooldownSeconds(int32_t areaIndex) {
    const IIdleConfig* config = Config();
    if (config == nullptr || config->IdleCooldownInSeconds().empty()) {
        LibraryLogger::For<IdleService>().Error("No idle cooldowns are configured; area " + std::to_string(areaIndex) +
                                                " has none");
        return 0;
    }
    const auto& table = config->IdleCooldownInSeconds();
    // A negative index takes the last entry too, unlike the experience table, where a negative
    // level takes the first.
    if (areaIndex < 0 || static_cast<std::size_t>(areaIndex) >= table.size()) {
        LibraryLogger::For<IdleService>().Error("No idle cooldown is configured for area " + std::to_string(areaIndex) +
                                                "; the last one is used");
        return table.back();
    }
    return table[static_cast<std::size_t>(areaIndex)];
}

std::string IdleService::GetAreaName(int32_t area) {
    const std::string key = "IdleArea" + std::to_string(area);
    AppContext& app = *Contexts::sharedInstance().app;
    if (!app.hasLocalization() || !app.localization().value) return key;
    return app.localization().value->Item(key);
}

// At the top level the cost component still holds that level's own cost, so a true result does not
// mean that another level exists.
bool IdleService::IsIdleStructureAffordable(GameEntity& structure) {
    if (!structure.hasIdleCurrencyCosts()) return false;
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    return wallet != nullptr && wallet->GetBalance(CurrencyId) >= structure.idleCurrencyCosts().Value;
}

PlayerIdleLevelSave IdleService::ReadIdleSave(IBackendUserData& userData, bool reportProblems) {
    PlayerIdleLevelSave save;
    if (userData.HasKey(IdleKey)) {
        const std::string text = userData.GetString(IdleKey);
        std::string error;
        if (!save.Parse(text, &error)) userData.ReportUnreadableObject(IdleKey, text, error);
    }
    save.ReportProblems(reportProblems);
    return save;
}

// The action must not call this method itself: the outer save was read before the inner write and
// would overwrite it. Without an action the save is still written back, so a missing key becomes a
// stored empty save.
void IdleService::UpdateIdleSave(const std::function<void(PlayerIdleLevelSave&)>& action) {
    IBackendUserData* userData = BackendService::Instance().GetUserData();
    if (userData == nullptr) {
        LibraryLogger::For<IdleService>().Error("No user data is registered: the idle progress was not saved");
        return;
    }
    PlayerIdleLevelSave save = ReadIdleSave(*userData);
    if (action) action(save);
    userData->SetString(IdleKey, save.ToJson(), true);
}

// Widening to double makes both limits exact, as a float cannot hold 2147483647. The limits are
// tested first because casting an out-of-range value is undefined. In the default rounding mode
// 2.5 gives 2 and 3.5 gives 4.
int32_t IdleService::Round(float value) {
    const double widened = static_cast<double>(value);
    if (std::isnan(widened)) return 0;
    if (widened >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (widened <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(widened));
}

int32_t IdleService::SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

engine::DateTime IdleService::AddSeconds(const engine::DateTime& time, int64_t seconds) {
    constexpr int64_t perSecond = 10'000'000;
    const int64_t limit = engine::DateTime::MaxTicks / perSecond;
    int64_t ticks = time.Ticks();
    // The seconds are compared with the limit before multiplying, so the product stays within
    // MaxTicks in size; the sum is then clamped separately.
    if (seconds > limit) {
        ticks = engine::DateTime::MaxTicks;
    } else if (seconds < -limit) {
        ticks = engine::DateTime::MinTicks;
    } else {
        ticks += seconds * perSecond;
        if (ticks > engine::DateTime::MaxTicks) ticks = engine::DateTime::MaxTicks;
        if (ticks < engine::DateTime::MinTicks) ticks = engine::DateTime::MinTicks;
    }
    return engine::DateTime(ticks, time.Kind());
}

std::string IdleService::Format(const char* pattern, int32_t a, int32_t b, int32_t c) {
    std::string text(pattern);
    const std::string values[] = {std::to_string(a), std::to_string(b), std::to_string(c)};
    // Only the first occurrence of each mark is filled, and a value without a mark is ignored:
    // "Game.Idle.Island.{0}.Unlocked" with a = 2 becomes "Game.Idle.Island.2.Unlocked", whatever b
    // and c are.
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), values[i]);
    }
    return text;
}

}  // namespace corvane
