/*
 * Answers questions about the skins of the active game: which are locked or unlocked, by which
 * way, in what order, and which ids the save lists. The save side builds keys from the active
 * game's name and splits the stored text into ids; the other side filters the skin entities,
 * mostly through Query, and returns their records. Both the entity buffer and the parsed unlock
 * order live in one shared state until StaticReload clears them. The returned records are plain
 * pointers still owned by the entities' components.
 */
#include "meta/skins/SkinService.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {

// The buffer is reused from query to query; unlockOrder is filled by the first GetSkinUnlockOrder
// that finds a configured text.
struct State {
    std::vector<GameEntity*> buffer;
    std::vector<std::string> unlockOrder;
};

State& Shared() {
    // The initialiser runs once, at the first call, so the reset is registered a single time.
    static State state = [] {
        engine::StaticReset::Register("corvane.SkinService", [] { SkinService::StaticReload(); });
        return State{};
    }();
    return state;
}

// Replaces only the first "{0}": "Demo.Skin.Selected.{0}" with "hat" gives
// "Demo.Skin.Selected.hat". Text without the placeholder comes back unchanged.
std::string Format(std::string format, std::string_view value) {
    const auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

// Strips spaces and tabs only, and turns blank text into an empty view. The result points into the
// given text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Throws instead of returning null, so the callers can use the reference unchecked; a backend has
// to be registered before any save is read.
IBackendUserData& UserData() {
    IBackendUserData* data = BackendService::Instance().GetUserData();
    if (data == nullptr) throw std::logic_error("SkinService: no user data (no backend has been registered)");
    return *data;
}

bool Unlocked(GameEntity& entity) { return entity.isSkinUnlocked(); }

// A skin without an unlock type counts as Disabled and is therefore found only by queries for that
// way.
SkinUnlockType WayOf(GameEntity& entity) {
    return entity.hasSkinUnlockType() ? entity.skinUnlockType().Value : SkinUnlockType::Disabled;
}

int32_t OrderOf(GameEntity& entity) { return entity.hasSkinUnlockOrder() ? entity.skinUnlockOrder().Value : 0; }

}  // namespace

// Clearing the order makes the next lookup parse the config again; clearing the buffer drops
// pointers to entities that may be gone after the reset.
void SkinService::StaticReload() {
    Shared().unlockOrder.clear();
    Shared().buffer.clear();
}

// Built anew at each call, so the keys follow a change of the active game. For a game named "Demo"
// the seen key is "Demo.Skin.Seen".
std::string SkinService::Key(std::string_view suffix) {
    AppEntity* active = Contexts::sharedInstance().app->activeGameEntity();
    if (active == nullptr || !active->hasGame())
        throw std::logic_error("SkinService: the skin keys need an active game");
    return active->game().GameName + std::string(suffix);
}

std::string SkinService::SkinSeenKey() { return Key(".Skin.Seen"); }
std::string SkinService::SkinUnlockedKey() { return Key(".Skin.Unlocked"); }
std::string SkinService::SkinUnlockableKey() { return Key(".Skin.Unlockable"); }
std::string SkinService::SkinProgressKey() { return Key(".Skin.Progress"); }
std::string SkinService::PreviousSkinProgressKey() { return Key(".Skin.Progress.PreviousSkin"); }
std::string SkinService::CurrentSkinProgressKey() { return Key(".Skin.Progress.CurrentSkin"); }
std::string SkinService::SelectedSkinKey() { return Key(".Skin.Selected.{0}"); }
std::string SkinService::PreviousSelectedSkinKey() { return Key(".Skin.PreviousSelected.{0}"); }
std::string SkinService::SkinUnlockTimeKey() { return Key(".Skin.UnlockTime.{0}"); }
std::string SkinService::GetSelectedSkinKey(std::string_view type) { return Format(SelectedSkinKey(), type); }
std::string SkinService::GetPreviousSelectedSkinKey(std::string_view type) {
    return Format(PreviousSelectedSkinKey(), type);
}
std::string SkinService::GetSkinUnlockTimeKey(std::string_view id) { return Format(SkinUnlockTimeKey(), id); }

// "a, b" gives "a" and "b". Empty pieces are kept: "a,,b" gives three entries and an empty text
// gives one empty entry, so an empty save is not an empty list.
std::vector<std::string> SkinService::ReadList(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        entries.emplace_back(Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return entries;
}

// The counterpart of ReadList, which trims the space after each comma. An id containing a comma
// would be read back as two.
std::string SkinService::WriteList(const std::vector<std::string>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ", ";
        text += ids[i];
    }
    return text;
}

std::vector<std::string> SkinService::GetSeenSkinsSave() { return ReadList(UserData().GetString(SkinSeenKey())); }
std::vector<std::string> SkinService::GetUnlockedSkinsSave() {
    return ReadList(UserData().GetString(SkinUnlockedKey()));
}
std::vector<std::string> SkinService::GetUnlockableSkinsSave() {
    IBackendUserData& data = UserData();
    const std::string key = SkinUnlockableKey();
    // A missing key is read as empty text and so yields a single empty entry.
    return ReadList(data.HasKey(key) ? data.GetString(key) : std::string());
}

// Collects the accepted skin entities, sorts them by unlock order and returns their records.
SkinService::Skins SkinService::Query(const std::function<bool(GameEntity&)>& accept) {
    GameContext& game = *Contexts::sharedInstance().game;
    // Each query overwrites this shared buffer while the loop below walks it, so accept must not
    // start another query.
    std::vector<GameEntity*>& buffer = Shared().buffer;
    game.GetGroup(GameMatcher::AllOf({GameComponentsLookup::SkinId, GameComponentsLookup::SkinData}))
        .GetEntities(buffer);
    std::vector<GameEntity*> chosen;
    for (GameEntity* entity : buffer)
        if (entity->skinData().Value && accept(*entity)) chosen.push_back(entity);
    // Sorting is stable: skins of equal order stay as the group delivered them, and those without
    // an order sort as 0.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](GameEntity* a, GameEntity* b) { return OrderOf(*a) < OrderOf(*b); });
    Skins skins;
    skins.reserve(chosen.size());
    for (GameEntity* entity : chosen) skins.push_back(entity->skinData().Value.get());
    return skins;
}

SkinService::Skins SkinService::GetLockedSkins(SkinUnlockType way) {
    return Query([way](GameEntity& e) { return !Unlocked(e) && WayOf(e) == way; });
}

SkinService::Skins SkinService::GetLockedSkins(std::string_view type, SkinUnlockType way) {
    return Query([type, way](GameEntity& e) {
        return !Unlocked(e) && WayOf(e) == way && e.hasSkinType() && e.skinType().Value == type;
    });
}

// The caller's predicate is asked last, only for locked skins of the given way. Capturing by
// reference works because Query finishes before this returns.
SkinService::Skins SkinService::GetLockedSkins(SkinUnlockType way, const EntityPredicate& predicate) {
    return Query([&](GameEntity& e) { return !Unlocked(e) && WayOf(e) == way && predicate(e); });
}

SkinService::Skins SkinService::GetLockedSkins(const std::vector<std::string>& ids, SkinUnlockType way) {
    GameContext& game = *Contexts::sharedInstance().game;
    Skins skins;
    // Unknown ids and entities without data are skipped, while an id given twice yields its skin
    // twice.
    for (const std::string& id : ids) {
        GameEntity* entity = game.GetEntityWithSkinId(id);
        if (entity == nullptr || !entity->hasSkinData() || !entity->skinData().Value) continue;
        if (Unlocked(*entity) || WayOf(*entity) != way) continue;
        skins.push_back(entity->skinData().Value.get());
    }
    // Sorts by the record's own UnlockOrder, whereas Query uses the entity's component.
    std::stable_sort(skins.begin(), skins.end(),
                     [](SkinData* a, SkinData* b) { return a->UnlockOrder < b->UnlockOrder; });
    return skins;
}

SkinService::Skins SkinService::GetUnlockedSkins(std::string_view type, SkinUnlockType way) {
    return Query([type, way](GameEntity& e) {
        return Unlocked(e) && WayOf(e) == way && e.hasSkinType() && e.skinType().Value == type;
    });
}

// Filters by the way of unlocking, not by the skin type, and takes locked and unlocked skins
// alike.
SkinService::Skins SkinService::GetAllSkinsByType(SkinUnlockType way) {
    return Query([way](GameEntity& e) { return WayOf(e) == way; });
}

std::vector<std::string> SkinService::GetSkinTypes() {
    GameContext& game = *Contexts::sharedInstance().game;
    std::vector<std::string> types;
    for (GameEntity* entity : game.GetGroup(GameMatcher::SkinType()).GetEntities()) {
        const std::string& type = entity->skinType().Value;
        // Keeps each type once, in the order first met.
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

// Returns the id's position in the configured list: with "a,b,c", "c" gives 2. An unlisted id
// gives -1, as does a missing config or text; those last two store nothing, so a later call tries
// again.
int32_t SkinService::GetSkinUnlockOrder(std::string_view id) {
    std::vector<std::string>& order = Shared().unlockOrder;
    if (order.empty()) {
        ConfigContext& config = *Contexts::sharedInstance().config;
        if (!config.hasSkinConfig() || config.skinConfig().value == nullptr) return -1;
        const std::string& text = config.skinConfig().value->SkinUnlockOrder();
        if (text.empty()) return -1;
        std::size_t start = 0;
        while (true) {
            const auto comma = text.find(',', start);
            // Entries are stored as written, without the trimming ReadList does, so a space after
            // a comma becomes part of the id.
            order.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    const auto found = std::find(order.begin(), order.end(), id);
    return found == order.end() ? -1 : static_cast<int32_t>(found - order.begin());
}

const char* SkinService::UnlockTypeName(SkinUnlockType way) {
    // There is no default case, so a compiler can warn about an enumerator left out; a value
    // outside the enum falls through to the empty name.
    switch (way) {
    case SkinUnlockType::Disabled: return "Disabled";
    case SkinUnlockType::Money: return "Money";
    case SkinUnlockType::Level: return "Level";
    case SkinUnlockType::Instagram: return "Instagram";
    case SkinUnlockType::Progress: return "Progress";
    case SkinUnlockType::Buy: return "Buy";
    case SkinUnlockType::Chest: return "Chest";
    case SkinUnlockType::Rewarded: return "Rewarded";
    case SkinUnlockType::RewardedRandom: return "RewardedRandom";
    case SkinUnlockType::Time: return "Time";
    case SkinUnlockType::Goal: return "Goal";
    case SkinUnlockType::Puzzle: return "Puzzle";
    }
    return "";
}

}  // namespace corvane
