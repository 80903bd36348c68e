/*
 * Builds the skin entities from the catalogue, moves older saves to the current keys, loads the
 * stored state onto the entities and writes later changes back. The order matters: the entities
 * must exist before migration and loading, because both take the skin types and skins from the
 * game context, and migration must precede loading so that the moved values are found. Loading
 * sets the same components that the saver systems watch. Savers and loader meet in the backend
 * user data under the keys of `SkinService`, so both sides must agree on key and text format.
 * Without a backend the loader and the savers return without doing anything.
 */
#include "meta/skins/SkinUserDataSystems.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/config/ISkinsConfig.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {

IBackendUserData* UserData() { return BackendService::Instance().GetUserData(); }

// Gives null both when the component is absent and when it holds a null pointer, so callers need a
// single test.
const ISkinConfig* Settings(Contexts& contexts) {
    ConfigContext& config = *contexts.config;
    return config.hasSkinConfig() ? config.skinConfig().value : nullptr;
}

// Appends the entries not yet in the list.
void Union(std::vector<std::string>& into, const std::vector<std::string>& more) {
    // The search runs against the growing list, so duplicates inside `more` are dropped too: a, b
    // joined with b, c, c gives a, b, c.
    for (const std::string& id : more)
        if (std::find(into.begin(), into.end(), id) == into.end()) into.push_back(id);
}

// A stored tick count; 0 (unlocked at once) for text that is no number or no moment.
engine::DateTime ReadTicks(const std::string& text) {
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, ticks);
    // `from_chars` reports empty text and overflow as errors but accepts a numeric prefix, so `at
    // != end` is needed to reject text such as "12x". The range test keeps the constructor below
    // from getting a tick count outside the limits of `DateTime`.
    if (error != std::errc() || at != end || ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks)
        ticks = 0;
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

}  // namespace

// --- entities ------------------------------------------------------------------------------------------------

void SkinInitializeSystem::Initialize() {
    ConfigContext& config = *_contexts.config;
    if (!config.hasSkinsConfig() || config.skinsConfig().value == nullptr) {
        engine::Console::LogError("SkinInitializeSystem: no skin catalogue is loaded; no skin entity is made");
        return;
    }
    const ISkinConfig* settings = Settings(_contexts);
    // Missing settings count as progression switched on.
    const bool progression = settings == nullptr || settings->ProgressionSkinsEnabled();
    GameContext& game = *_contexts.game;
    for (const std::shared_ptr<SkinData>& record : config.skinsConfig().value->GetSkins()) {
        if (!record) continue;
        // Such a skin gets no entity, so the loader passes over its id in the stored lists. The id
        // stays stored all the same, because the flag savers edit the stored list instead of
        // rebuilding it from the entities.
        if (record->UnlockType == SkinUnlockType::Progress && !progression) continue;
        GameEntity* entity = game.CreateEntity();
        entity->isSkinInitializing(true);
        entity->AddSkinId(record->Id);
        entity->AddSkinType(record->Type());
        entity->AddSkinData(record);
        entity->AddSkinUnlockType(record->UnlockType);
        // A position in the settings' list beats the catalogue's own order; 0 is a valid position,
        // and just -1 means not listed. An id at position 3 gets order 3 whatever the catalogue
        // said. The result is written into the record, which the entity shares with the catalogue
        // through the `shared_ptr`, so code reading the record and code reading the component see
        // the same order.
        const int32_t remote = SkinService::GetSkinUnlockOrder(record->Id);
        record->UnlockOrder = remote == -1 ? record->UnlockOrder : remote;
        entity->AddSkinUnlockOrder(record->UnlockOrder);
        if (record->UnlockedByDefault) {
            entity->isSkinUnlocked(true);
            entity->isSkinSeen(true);
        }
    }
}

// --- migration -----------------------------------------------------------------------------------------------

void SkinsUserDataMigrationSystem::Initialize() {
    // Without a catalogue the stored skin state is left exactly as it is.
    if (!_contexts.config->hasSkinsConfig() || _contexts.config->skinsConfig().value == nullptr) return;
    IBackendUserData* data = UserData();
    if (data == nullptr) {
        engine::Console::LogError("SkinsUserDataMigrationSystem: no backend is registered; the skins were not moved");
        return;
    }
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    // Collected from the skin entities, so before `SkinInitializeSystem` has run this would be
    // empty and the selection steps 4 and 6 would move nothing.
    const std::vector<std::string> types = SkinService::GetSkinTypes();

    // 1. The id lists of older saves join the current ones, old entries first.
    bool unlockableFound = false;
    const std::pair<const char*, std::string> lists[] = {{"Game.Skin.Unlocked", SkinService::SkinUnlockedKey()},
                                                         {"Game.Skin.Seen", SkinService::SkinSeenKey()},
                                                         {"Game.Skin.Unlockable", SkinService::SkinUnlockableKey()}};
    for (const auto& [old, current] : lists) {
        // The old key is deleted once merged, so a later start finds nothing here and leaves the
        // current list alone.
        if (!store.HasKey(old)) continue;
        // Noted here because the key is gone by the time step 2 needs to know whether it existed.
        if (std::string_view(old) == "Game.Skin.Unlockable") unlockableFound = true;
        std::vector<std::string> ids;
        // Joining into an empty list instead of assigning also removes repeats within the old
        // entries. Old "a,b" and current "b,c" end up as a, b, c.
        Union(ids, SkinService::ReadList(store.GetString(old)));
        if (store.HasKey(current)) Union(ids, SkinService::ReadList(store.GetString(current)));
        store.SetString(current, SkinService::WriteList(ids));
        store.DeleteKey(old);
    }
    // A value already under the current key wins; the old key is removed either way.
    const auto move = [&store](const std::string& old, const std::string& current) {
        if (!store.HasKey(old)) return;
        if (!store.HasKey(current)) store.SetString(current, store.GetString(old));
        store.DeleteKey(old);
    };
    // 2. The progress skins, saved beside the unlockable list.
    if (unlockableFound) {
        move("Game.Skin.Progress.PreviousSkin", SkinService::PreviousSkinProgressKey());
        move("Game.Skin.Progress.CurrentSkin", SkinService::CurrentSkinProgressKey());
    }
    // 3. The progress bar keeps the fuller of the two.
    if (store.HasKey("Game.Skin.Progress")) {
        const std::string key = SkinService::SkinProgressKey();
        const int32_t old = store.GetInt("Game.Skin.Progress");
        // With 40 under the old key and 25 under the current one, 40 is kept; with no current
        // value the old one is taken as it is.
        store.SetInt(key, store.HasKey(key) ? std::max(old, store.GetInt(key)) : old);
        store.DeleteKey("Game.Skin.Progress");
    }
    // 4. The selections of each type.
    for (const std::string& type : types) {
        move("Game.Skin.PreviousSelected." + type, SkinService::GetPreviousSelectedSkinKey(type));
        move("Game.Skin.Selected." + type, SkinService::GetSelectedSkinKey(type));
    }
    // 5. Preferences into the user data.
    PrefsToCloudMigration::MigrateInt(store, *data, SkinService::SkinProgressKey());
    for (const std::string& key :
         {SkinService::SkinSeenKey(), SkinService::SkinUnlockedKey(), SkinService::SkinUnlockableKey(),
          SkinService::PreviousSkinProgressKey(), SkinService::CurrentSkinProgressKey()})
        PrefsToCloudMigration::MigrateString(store, *data, key);
    // 6. The selections into the user data.
    for (const std::string& type : types) {
        const std::string selectedKey = SkinService::GetSelectedSkinKey(type);
        const std::string previousKey = SkinService::GetPreviousSelectedSkinKey(type);
        // Both values are read before their keys are deleted. A selection already in the user data
        // wins, and the preference is dropped in either case.
        const std::string selected = store.GetString(selectedKey);
        const std::string previous = store.GetString(previousKey);
        store.DeleteKey(selectedKey);
        store.DeleteKey(previousKey);
        if (!data->HasKey(selectedKey)) data->SetString(selectedKey, selected, true);
        if (!data->HasKey(previousKey)) data->SetString(previousKey, previous, true);
    }
    // 7. The unlock moments: a `Time` skin without one unlocks its unlock order in seconds after this start.
    GameContext& game = *_contexts.game;
    // Read once, so all skins that get a default moment in this run count from the same instant.
    const engine::DateTime now = TimeService::Instance().UtcNow();
    // Used twice: step 7 passes over skins that are not `Time` skins, while step 9 marks the key
    // of every entity in this list.
    std::vector<GameEntity*> skins;
    game.GetGroup(GameMatcher::AllOf({GameMatcher::SkinId(), GameMatcher::SkinData()})).GetEntities(skins);
    for (GameEntity* entity : skins) {
        const SkinData* record = entity->skinData().Value.get();
        if (record == nullptr || record->UnlockType != SkinUnlockType::Time) continue;
        const std::string key = SkinService::GetSkinUnlockTimeKey(entity->skinId().Value);
        // The sources rank as user data, then preference, then the computed default. The
        // preference must be copied before the default is set below, or the default would already
        // occupy the key and the player's earlier moment would be lost. For a skin with none
        // stored and an unlock order of 3600, the default is the ticks of one hour after `now`.
        if (store.HasKey(key)) {
            const std::string value = store.GetString(key);
            store.DeleteKey(key);
            if (!data->HasKey(key)) data->SetString(key, value, true);
        }
        data->SetDefaultString(key, std::to_string(now.AddSeconds(record->UnlockOrder).Ticks()));
    }
    // 8. A progress skin that is owned by now is offered no more.
    const std::vector<std::string> unlocked = SkinService::ReadList(data->GetString(SkinService::SkinUnlockedKey()));
    const auto owned = [&unlocked](const std::string& id) {
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    };
    // Depends on step 5, which brought the unlocked list and both progress keys into the user
    // data; run earlier, it would miss what still lay in the preferences.
    for (const std::string& key : {SkinService::PreviousSkinProgressKey(), SkinService::CurrentSkinProgressKey()})
        if (data->HasKey(key) && owned(data->GetString(key))) data->DeleteKey(key);
    // 9. The unlock moments are kept whatever else is dropped.
    for (GameEntity* entity : skins) data->MarkImportant(SkinService::GetSkinUnlockTimeKey(entity->skinId().Value));
}

// --- loading -------------------------------------------------------------------------------------------------

SkinsUserDataLoadedSystem::SkinsUserDataLoadedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::CloudSaveLoaded().Added()), _contexts(contexts) {}

// The types are gathered once and reused by each later load, so the skin entities must exist by
// now.
void SkinsUserDataLoadedSystem::Initialize() {
    _types = SkinService::GetSkinTypes();
    Load();
}

// The collected entities serve just as a signal; the whole state is read again.
void SkinsUserDataLoadedSystem::Execute(std::vector<AppEntity*>&) { Load(); }

void SkinsUserDataLoadedSystem::Load() {
    if (!_contexts.config->hasSkinsConfig() || _contexts.config->skinsConfig().value == nullptr) return;
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    GameContext& game = *_contexts.game;
    // Ids without an entity are skipped. The parameter type `void (GameEntity::*)(bool)` picks the
    // setter from the overloads that share a name with the getter. Because flags are set and not
    // cleared, a reload whose unlocked list holds just "a" leaves an already unlocked "b"
    // unlocked.
    const auto setEach = [&game](const std::vector<std::string>& ids, void (GameEntity::*set)(bool)) {
        for (const std::string& id : ids)
            if (GameEntity* entity = game.GetEntityWithSkinId(id)) (entity->*set)(true);
    };
    setEach(SkinService::GetSeenSkinsSave(), &GameEntity::isSkinSeen);
    setEach(SkinService::GetUnlockedSkinsSave(), &GameEntity::isSkinUnlocked);
    setEach(SkinService::GetUnlockableSkinsSave(), &GameEntity::isSkinUnlockable);

    std::vector<GameEntity*> skins;
    game.GetGroup(GameMatcher::AllOf({GameMatcher::SkinId(), GameMatcher::SkinData()})).GetEntities(skins);
    for (GameEntity* entity : skins) {
        const SkinData* record = entity->skinData().Value.get();
        if (record == nullptr || record->UnlockType != SkinUnlockType::Time) continue;
        // Text that can't be read becomes tick 0, a moment long past, rather than leaving the skin
        // without an unlock time.
        entity->ReplaceSkinUnlockTime(ReadTicks(data->GetString(SkinService::GetSkinUnlockTimeKey(record->Id))));
    }

    // An id that names no skin entity is ignored, and on a reload the value set earlier stays. The
    // current skin below is handled the same way.
    const std::string previous = data->GetString(SkinService::PreviousSkinProgressKey());
    if (!previous.empty() && game.GetEntityWithSkinId(previous) != nullptr)
        game.ReplaceSkinProgressPreviousSkin(previous);
    const std::string current = data->GetString(SkinService::CurrentSkinProgressKey());
    if (!current.empty() && game.GetEntityWithSkinId(current) != nullptr) game.ReplaceSkinProgressCurrentSkin(current);
    // Unlike the flags, progress is overwritten on each load, even when the stored number is
    // smaller than the one in memory.
    game.ReplaceSkinProgress(data->GetInt(SkinService::SkinProgressKey()));

    for (const std::string& type : _types) {
        std::string id = data->GetString(SkinService::GetSelectedSkinKey(type));
        GameEntity* chosen = game.GetEntityWithSkinId(id);
        // A stored choice that has since become `Disabled` is replaced even if the player had
        // unlocked it.
        if (chosen == nullptr ||
            (chosen->hasSkinUnlockType() && chosen->skinUnlockType().Value == SkinUnlockType::Disabled)) {
            GameEntity* fallback = nullptr;
            GameEntity* first = nullptr;
            // One pass finds both candidates: the first unlocked skin of the type ends the search,
            // and `first` remembers the type's first skin in case none is unlocked. With A locked
            // and B and C unlocked, B is chosen; with all three locked, A. This reads the unlocked
            // flags, so it must come after they were set from the stored list above.
            for (GameEntity* entity : skins) {
                if (!entity->hasSkinType() || entity->skinType().Value != type) continue;
                if (first == nullptr) first = entity;
                if (entity->isSkinUnlocked()) {
                    fallback = entity;
                    break;
                }
            }
            if (fallback == nullptr) {
                // The catalogue must give every type a default skin; without one the type still gets a look.
                engine::Console::LogError("SkinsUserDataLoadedSystem: the skin type " + type +
                                          " has no unlocked skin; its first skin is selected");
                fallback = first;
            }
            // No selection entity is made for a type without skins, and the loop over previous
            // selections has to cope with that.
            if (fallback == nullptr) continue;
            id = fallback->skinId().Value;
        }
        // Replacing on the existing entity keeps one selection entity per type across reloads,
        // which the lookup by type relies on.
        if (GameEntity* selection = game.GetEntityWithSkinSelected(type))
            selection->ReplaceSkinSelected(type, id, "Startup");
        else
            game.CreateEntity()->AddSkinSelected(type, id, "Startup");
    }
    // A separate loop after the selections, because a previous skin that no longer exists falls
    // back to the type's current one: if the stored id is unknown and "red" is selected, "red"
    // becomes the previous skin as well.
    for (const std::string& type : _types) {
        std::string id = data->GetString(SkinService::GetPreviousSelectedSkinKey(type));
        if (game.GetEntityWithSkinId(id) == nullptr) {
            GameEntity* selection = game.GetEntityWithSkinSelected(type);
            if (selection == nullptr) continue;
            id = selection->skinSelected().Id;
        }
        if (GameEntity* previousSelection = game.GetEntityWithSkinPreviousSelected(type))
            previousSelection->ReplaceSkinPreviousSelected(type, id);
        else
            game.CreateEntity()->AddSkinPreviousSelected(type, id);
    }
}

// --- savers --------------------------------------------------------------------------------------------------

SkinFlagListUserDataSystem::SkinFlagListUserDataSystem(Contexts& contexts, const ecs::Matcher& flag, Has has, KeyOf key)
    : ReactiveSystem(*contexts.game, flag.AddedOrRemoved()), _has(has), _key(key) {}

// Edits the stored list rather than rebuilding it, so ids that have no entity in this session
// survive. The flag's present value decides, not whether it was added or removed, so a flag set
// and cleared again before this runs counts as cleared. From "a,b", with b cleared and c set, the
// list becomes a, c. All changes go out in a single write at the end.
void SkinFlagListUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    const std::string key = _key();
    std::vector<std::string> ids = SkinService::ReadList(data->GetString(key));
    for (GameEntity* entity : entities) {
        // `Filter` lets through just entities with a skin id, so this access needs no test.
        const std::string& id = entity->skinId().Value;
        const auto at = std::find(ids.begin(), ids.end(), id);
        if ((entity->*_has)()) {
            // The search guards against a second entry when the flag was set by loading the very
            // list that is edited here.
            if (at == ids.end()) ids.push_back(id);
        } else if (at != ids.end()) {
            ids.erase(at);
        }
    }
    data->SetString(key, SkinService::WriteList(ids), true);
}

// The matcher, getter and key must belong to the same flag, or one flag's state would end up in
// another's list. The `Has` type selects the const getter among the overloads.
SkinSeenUserDataSystem::SkinSeenUserDataSystem(Contexts& contexts)
    : SkinFlagListUserDataSystem(contexts, GameMatcher::SkinSeen(), &GameEntity::isSkinSeen,
                                 &SkinService::SkinSeenKey) {}

SkinUnlockedUserDataSystem::SkinUnlockedUserDataSystem(Contexts& contexts)
    : SkinFlagListUserDataSystem(contexts, GameMatcher::SkinUnlocked(), &GameEntity::isSkinUnlocked,
                                 &SkinService::SkinUnlockedKey),
      _contexts(contexts) {}

void SkinUnlockedUserDataSystem::Initialize() {
    Contexts* contexts = &_contexts;
    // The lambda counts when it is called, so it gives the number at that moment, default skins
    // included. It keeps a pointer to the contexts, which must therefore outlive the registration.
    LtvService::Instance().RegisterRetrievingFunction(LtvParam::SkinsUnlocked, [contexts]() -> int32_t {
        return contexts->game->GetGroup(GameMatcher::SkinUnlocked()).count();
    });
}

SkinUnlockableUserDataSystem::SkinUnlockableUserDataSystem(Contexts& contexts)
    : SkinFlagListUserDataSystem(contexts, GameMatcher::SkinUnlockable(), &GameEntity::isSkinUnlockable,
                                 &SkinService::SkinUnlockableKey) {}

// Watches additions alone, so removing a selection leaves the stored id in place.
SelectedSkinUserDataSystem::SelectedSkinUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinSelected().Added()) {}

void SelectedSkinUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    // Each type has its own key, so entities of different types don't overwrite one another.
    for (GameEntity* entity : entities)
        data->SetString(SkinService::GetSelectedSkinKey(entity->skinSelected().Type), entity->skinSelected().Id, true);
}

PreviousSelectedSkinUserDataSystem::PreviousSelectedSkinUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinPreviousSelected().Added()) {}

void PreviousSelectedSkinUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    for (GameEntity* entity : entities)
        data->SetString(SkinService::GetPreviousSelectedSkinKey(entity->skinPreviousSelected().Type),
                        entity->skinPreviousSelected().Id, true);
}

SkinTimeUnlockUserDataSystem::SkinTimeUnlockUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinUnlockTime().Added()) {}

// The decimal text must stay in the form `ReadTicks` accepts, since the loader reads it back from
// the same key. The key here comes from the entity's id and in the loader from the record's; they
// match because `SkinInitializeSystem` copies one from the other.
void SkinTimeUnlockUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    for (GameEntity* entity : entities)
        data->SetString(SkinService::GetSkinUnlockTimeKey(entity->skinId().Value),
                        std::to_string(entity->skinUnlockTime().Value.Ticks()), true);
}

SkinProgressPreviousSkinUserDataSystem::SkinProgressPreviousSkinUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinProgressPreviousSkin().Added()) {}

// There is one key for all types here, so if several entities were collected the last one would
// stay. Removing the component doesn't clear the stored id; the migration drops it at the next
// start if the skin is owned by then.
void SkinProgressPreviousSkinUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    for (GameEntity* entity : entities)
        data->SetString(SkinService::PreviousSkinProgressKey(), entity->skinProgressPreviousSkin().Value, true);
}

SkinProgressCurrentSkinUserDataSystem::SkinProgressCurrentSkinUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinProgressCurrentSkin().Added()) {}

// Follows the same rules as the previous progress skin, under its own key.
void SkinProgressCurrentSkinUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    for (GameEntity* entity : entities)
        data->SetString(SkinService::CurrentSkinProgressKey(), entity->skinProgressCurrentSkin().Value, true);
}

SkinProgressUserDataSystem::SkinProgressUserDataSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::SkinProgress().Added()) {}

// Stored as an integer and not as text, to match the `GetInt` in the loader and the `MigrateInt`
// in the migration.
void SkinProgressUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    IBackendUserData* data = UserData();
    if (data == nullptr) return;
    for (GameEntity* entity : entities)
        data->SetInt(SkinService::SkinProgressKey(), entity->skinProgress().Value, true);
}

}  // namespace corvane
