/*
 * Copies the engine store's listing into the game's own entry type, keeping the order, so callers
 * need no engine types to read it.
 */
#include "services/prefs/StavoPlayerPrefsUtils.hpp"

#include "engine/PlayerPrefsStore.hpp"

namespace corvane {

std::vector<PlayerPrefEntry> StavoPlayerPrefsUtils::GetAll() { return GetAll(engine::PlayerPrefsStore::Instance()); }

std::vector<PlayerPrefEntry> StavoPlayerPrefsUtils::GetAll(const engine::PlayerPrefsStore& store) {
    std::vector<PlayerPrefEntry> entries;
    for (const engine::PrefEntry& stored : store.GetAll()) {
        PlayerPrefEntry entry;
        entry.Key = stored.key;
        // Only the member that matches the kind is filled. An integer entry of 5 has IntValue 5,
        // no StringValue and FloatValue 0, so readers must check DataType first.
        switch (stored.kind) {
        case engine::PrefKind::Integer:
            entry.DataType = DataType::Integer;
            entry.IntValue = stored.intValue;
            break;
        case engine::PrefKind::String:
            entry.DataType = DataType::String;
            entry.StringValue = stored.stringValue;
            break;
        case engine::PrefKind::Float:
            entry.DataType = DataType::Float;
            entry.FloatValue = stored.floatValue;
            break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace corvane
