/*
 * Keeps idle progress directly in one JSON document, with no decoded copy beside it. Parse
 * replaces that document and ToJson prints it; in between, getters look entries up through Entry
 * and decode them with Int or Time, while setters go through Member, which creates a missing
 * object first. Both sides build entry names with Key, so changing its format would cut off the
 * entries already stored. Parse also resets the reporting flag, so ReportProblems has to be called
 * after it.
 */
#include "idle/PlayerIdleLevelSave.hpp"

#include <charconv>
#include <limits>

#include "services/logging/LibraryLogger.hpp"
#include "services/time/TimeService.hpp"

namespace corvane {

namespace {

// A new save inserts its members in this order and ordered_json keeps insertion order, so the
// array fixes their order in the text of a fresh save.
constexpr const char* Members[] = {
    PlayerIdleLevelSave::BuildingLevels,       PlayerIdleLevelSave::DecorationLevels,
    PlayerIdleLevelSave::DecorationAdsWatched, PlayerIdleLevelSave::IslandUnlockSeen,
    PlayerIdleLevelSave::IslandUnlocked,       PlayerIdleLevelSave::IslandUpgradeLevels,
    PlayerIdleLevelSave::AreaLastCollected,    PlayerIdleLevelSave::IslandAreaLastCollected};

// Gives null alike for an absent member, a member that is not an object and an absent key. The
// pointer leads into the document, so it must not be kept across a change to it.
const nlohmann::ordered_json* Entry(const nlohmann::ordered_json& document, const char* member,
                                    const std::string& key) {
    const auto object = document.find(member);
    if (object == document.end() || !object->is_object()) return nullptr;
    const auto entry = object->find(key);
    return entry == object->end() ? nullptr : &*entry;
}

}  // namespace

PlayerIdleLevelSave::PlayerIdleLevelSave() {
    _document = nlohmann::ordered_json::object();
    for (const char* member : Members) _document[member] = nlohmann::ordered_json::object();
}

bool PlayerIdleLevelSave::Parse(std::string_view text, std::string* error) {
    *this = PlayerIdleLevelSave();
    // Only the exact text null counts as empty; with a space around it, it reaches the parser and
    // is refused as not being an object.
    if (text.empty() || text == "null") return true;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = parsed.is_discarded() ? "the text is not valid JSON" : "the text is not a JSON object";
        return false;
    }
    // This replaces the prepared members as a whole: one that the text lacks stays absent until a
    // setter needs it.
    _document = std::move(parsed);
    return true;
}

std::string PlayerIdleLevelSave::ToJson() const { return _document.dump(); }

std::string PlayerIdleLevelSave::Key(int32_t a, int32_t b, int32_t c) {
    return std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
}
std::string PlayerIdleLevelSave::Key(int32_t a, int32_t b) { return std::to_string(a) + "-" + std::to_string(b); }
std::string PlayerIdleLevelSave::Key(int32_t a) { return std::to_string(a); }

void PlayerIdleLevelSave::Problem(const char* member, const std::string& key, const std::string& what) const {
    if (_reportProblems)
        LibraryLogger::For<PlayerIdleLevelSave>().Warn(std::string("Idle save: ") + member + "[\"" + key + "\"] " +
                                                       what + "; skipped");
}

// Only a JSON integer within int32_t is accepted: 3.0, true and 2147483648 all give nullopt. With
// level set, a negative such as -2 becomes 0; without it, -2 is returned unchanged.
std::optional<int32_t> PlayerIdleLevelSave::Int(const char* member, const std::string& key, bool level) const {
    const nlohmann::ordered_json* entry = Entry(_document, member, key);
    if (entry == nullptr) return std::nullopt;
    // The kind is tested first because get throws on text or an object, and the range is tested in
    // 64 bits before the value is narrowed.
    if (!entry->is_number_integer() || entry->get<int64_t>() > std::numeric_limits<int32_t>::max() ||
        entry->get<int64_t>() < std::numeric_limits<int32_t>::min()) {
        Problem(member, key, "is not a whole number: " + entry->dump());
        return std::nullopt;
    }
    const int32_t value = entry->get<int32_t>();
    if (level && value < 0) {
        Problem(member, key, "is negative (" + std::to_string(value) + "), read as 0");
        return 0;
    }
    return value;
}

// Use the returned reference at once: ordered_json holds its members in a vector, so adding
// another member can move this one.
nlohmann::ordered_json& PlayerIdleLevelSave::Member(const char* member) {
    nlohmann::ordered_json& object = _document[member];
    if (!object.is_object()) {
        // Null is what operator[] has just inserted for a missing member, or a stored null, and is
        // replaced silently. Any other kind loses its contents, which is logged whatever the
        // reporting flag says.
        if (!object.is_null())
            LibraryLogger::For<PlayerIdleLevelSave>().Warn(std::string("Idle save: ") + member +
                                                           " is not an object and is started anew");
        object = nlohmann::ordered_json::object();
    }
    return object;
}

bool PlayerIdleLevelSave::GetIslandUnlocked(int32_t island) const {
    // Only a stored 1 reads as true; a missing entry, 0 or 2 is false.
    return Int(IslandUnlocked, Key(island), false) == 1;
}
bool PlayerIdleLevelSave::GetIslandUnlockSeen(int32_t island) const {
    return Int(IslandUnlockSeen, Key(island), false) == 1;
}
void PlayerIdleLevelSave::SetIslandUnlocked(int32_t island, bool value) {
    // Written as a number because Int refuses JSON booleans.
    Member(IslandUnlocked)[Key(island)] = value ? 1 : 0;
}
void PlayerIdleLevelSave::SetIslandUnlockSeen(int32_t island, bool value) {
    Member(IslandUnlockSeen)[Key(island)] = value ? 1 : 0;
}

// Sets present when an entry exists, even if it cannot be read; such an entry yields tick 0, so
// callers can tell it from a missing one.
engine::DateTime PlayerIdleLevelSave::Time(const char* member, const std::string& key, bool& present) const {
    const nlohmann::ordered_json* entry = Entry(_document, member, key);
    present = entry != nullptr;
    if (entry == nullptr) return engine::DateTime();
    int64_t ticks = 0;
    bool ok = false;
    if (entry->is_string()) {
        const std::string& text = entry->get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        // The whole text must be digits with an optional minus: "12x" stops early and fails the
        // end test, and a number too large for int64_t sets the error.
        ok = error == std::errc() && end == text.data() + text.size();
    }
    if (!ok) {
        Problem(member, key, "is no time in ticks: " + entry->dump() + ", read as tick 0");
        return engine::DateTime(0, engine::DateTimeKind::Utc);
    }
    if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) {
        Problem(member, key, "lies outside the date range, read as tick 0");
        return engine::DateTime(0, engine::DateTimeKind::Utc);
    }
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

engine::DateTime PlayerIdleLevelSave::GetAreaLastCollected(int32_t area) const {
    // An unreadable entry gives tick 0 here, not now, because it still counts as found.
    return FindAreaLastCollected(area).value_or(TimeService::Instance().UtcNow());
}

std::optional<engine::DateTime> PlayerIdleLevelSave::FindAreaLastCollected(int32_t area) const {
    bool present = false;
    const engine::DateTime time = Time(AreaLastCollected, Key(area), present);
    if (!present) return std::nullopt;
    return time;
}

// Only the ticks are stored and Time reads them back as UTC, so the time passed in must already be
// UTC.
void PlayerIdleLevelSave::SetAreaLastCollected(int32_t area, const engine::DateTime& time) {
    Member(AreaLastCollected)[Key(area)] = std::to_string(time.Ticks());
}

// The text is stored unchecked; if it is not a tick count, that shows only when it is read.
void PlayerIdleLevelSave::SetAreaLastCollected(int32_t area, std::string_view text) {
    Member(AreaLastCollected)[Key(area)] = std::string(text);
}

// There is no fallback to the entry shared by the area index; a caller that wants one must ask
// FindAreaLastCollected.
std::optional<engine::DateTime> PlayerIdleLevelSave::GetIslandAreaLastCollected(int32_t island, int32_t area) const {
    bool present = false;
    const engine::DateTime time = Time(IslandAreaLastCollected, Key(island, area), present);
    if (!present) return std::nullopt;
    return time;
}

void PlayerIdleLevelSave::SetIslandAreaLastCollected(int32_t island, int32_t area, const engine::DateTime& time) {
    Member(IslandAreaLastCollected)[Key(island, area)] = std::to_string(time.Ticks());
}

int32_t PlayerIdleLevelSave::GetBuildingLevel(int32_t island, int32_t area, int32_t building) const {
    return Int(BuildingLevels, Key(island, area, building), true).value_or(0);
}
int32_t PlayerIdleLevelSave::GetDecorationLevel(int32_t island, int32_t area, int32_t decoration) const {
    return Int(DecorationLevels, Key(island, area, decoration), true).value_or(0);
}
int32_t PlayerIdleLevelSave::GetIslandStructureLevel(int32_t island, int32_t area, int32_t upgrade) const {
    return Int(IslandUpgradeLevels, Key(island, area, upgrade), true).value_or(0);
}
// The level is stored as given; a negative one is turned into 0 only on reading.
void PlayerIdleLevelSave::SetBuildingLevel(int32_t island, int32_t area, int32_t building, int32_t level) {
    Member(BuildingLevels)[Key(island, area, building)] = level;
}
void PlayerIdleLevelSave::SetDecorationLevel(int32_t island, int32_t area, int32_t decoration, int32_t level) {
    Member(DecorationLevels)[Key(island, area, decoration)] = level;
}
void PlayerIdleLevelSave::SetIslandStructureLevel(int32_t island, int32_t area, int32_t upgrade, int32_t level) {
    Member(IslandUpgradeLevels)[Key(island, area, upgrade)] = level;
}

// The key has no island, so areas of the same index on different islands share this count.
int32_t PlayerIdleLevelSave::GetDecorationAdsWatched(int32_t area, int32_t decoration) const {
    return Int(DecorationAdsWatched, Key(area, decoration), true).value_or(0);
}
void PlayerIdleLevelSave::SetDecorationAdsWatched(int32_t area, int32_t decoration, int32_t count) {
    Member(DecorationAdsWatched)[Key(area, decoration)] = count;
}

}  // namespace corvane
