/*
 * Reports skin unlocks, skin selections and two button presses by handing lists of steps to the
 * tracking object: a debug line first, then, for unlocks and selections, an analytics event. The
 * steps hold their own copies of the strings they need, so they stay valid even if they run after
 * the caller's arguments are gone. Skin record, wallet balance and cost are looked up inside the
 * unlock step, so they show the state when that step runs, not when the method was called.
 */
#include "meta/skins/SkinTrackingExtension.hpp"

#include <vector>

#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

namespace {

// `Disabled` also lands in the default branch, so an unlock whose record can't be found is
// reported as "specific".
const char* MethodOf(SkinUnlockType way) {
    switch (way) {
    case SkinUnlockType::Money:
    case SkinUnlockType::Progress:
    case SkinUnlockType::Chest: return "random";
    default: return "specific";
    }
}

}  // namespace

void SkinTrackingExtension::TrackSkinUnlocked(ITracking& tracking, const std::string& type, const std::string& id,
                                              int32_t level) {
    // The level is widened to 64 bits before one is added, so the largest `int32_t` can't
    // overflow; level 4 is logged as 5.
    const std::string line =
        "TrackSkinUnlocked(" + type + ", " + id + ", " + std::to_string(static_cast<int64_t>(level) + 1) + ")";
    tracking.Track({
        [line](ITracking& t) { t.Logger().Debug(line); },
        [type, id](ITracking& t) {
            GameEntity* entity = Contexts::sharedInstance().game->GetEntityWithSkinId(id);
            // A missing entity or record doesn't stop the event: it goes out with the `Disabled`
            // way, unlock value 0 and cost 0.
            const SkinData* skin =
                entity != nullptr && entity->hasSkinData() ? entity->skinData().Value.get() : nullptr;
            IBackendWallet* wallet = BackendService::Instance().GetWallet();
            const int32_t balance = wallet != nullptr ? wallet->GetBalance("GC") : 0;
            const SkinUnlockType way = skin != nullptr ? skin->UnlockType : SkinUnlockType::Disabled;
            t.LogFirebaseEvent(2, "skin_unlocked",
                               std::vector<sdk::Parameter>{{"id", type + "_" + id},
                                                           {"skin_type", type},
                                                           {"skinId", id},
                                                           {"purchase_type", SkinService::UnlockTypeName(way)},
                                                           {"unlock_value", skin != nullptr ? skin->UnlockOrder : 0},
                                                           {"method", MethodOf(way)},
                                                           {"balance", balance},
                                                           {"cost", skin != nullptr ? GetSkinCost(*skin) : 0}});
        },
    });
}

void SkinTrackingExtension::TrackSkinSelected(ITracking& tracking, const std::string& type, const std::string& id,
                                              int32_t level, const std::string& method) {
    const std::string line = "TrackSkinSelected(" + type + ", " + id + ", " +
                             std::to_string(static_cast<int64_t>(level) + 1) + ", " + method + ")";
    tracking.Track({
        [line](ITracking& t) { t.Logger().Debug(line); },
        [type, id, method](ITracking& t) {
            // The level appears in the debug line alone; the event's parameters don't carry it.
            t.LogFirebaseEvent(1, "skin_selected",
                               std::vector<sdk::Parameter>{
                                   {"id", type + "_" + id}, {"skin_type", type}, {"skinId", id}, {"method", method}});
        },
    });
}

void SkinTrackingExtension::TrackSkinSelectorButton(ITracking& tracking) {
    tracking.Track({[](ITracking& t) { t.Logger().Debug("TrackSkinSelectorButton"); }});
}

void SkinTrackingExtension::TrackInstagramSkinButton(ITracking& tracking) {
    tracking.Track({[](ITracking& t) { t.Logger().Debug("TrackInstagramSkinButton"); }});
}

int32_t SkinTrackingExtension::GetSkinCost(const SkinData& skin) {
    // `Buy` skins keep their price in `UnlockOrder`, so "unlock_value" and "cost" carry the same
    // number for them.
    if (skin.UnlockType == SkinUnlockType::Buy) return skin.UnlockOrder;
    if (skin.UnlockType != SkinUnlockType::Money) return 0;
    Contexts& contexts = Contexts::sharedInstance();
    GameEntity* cost = contexts.game->GetEntityWithSkinCost(skin.Type());
    const int32_t price = cost != nullptr ? cost->skinCost().Value : 0;
    const ISkinConfig* config = contexts.config->hasSkinConfig() ? contexts.config->skinConfig().value : nullptr;
    // Relies on the type's price having been raised before this runs: with 600 stored now and an
    // increase of 100, the unlock cost 500. Without a skin config nothing is subtracted.
    return price - (config != nullptr ? config->ThemeCostIncrease() : 0);
}

}  // namespace corvane
