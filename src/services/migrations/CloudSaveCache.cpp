/*
 * Migrate gathers the cached saves from the preferences, decodes each, picks one by its save time
 * and writes that save's members back as separate text entries. Decode peels off Base64, then
 * gzip, then JSON, and reports the first layer that fails; Encode applies the same layers the
 * other way round. Save times go through a small hand-written parser that accepts two layouts and
 * yields UTC. An entry that cannot be decoded is logged and passed over, so it does not stop the
 * others.
 */
#include "services/migrations/CloudSaveCache.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/PlayerPrefsStore.hpp"
#include "services/Base64.hpp"
#include "services/Gzip.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/prefs/StavoPlayerPrefsUtils.hpp"

namespace corvane {

namespace {

// A reading position over text it does not own, so that text must outlive it. Number keeps the
// digits it consumed even when it fails, so callers give up at that point instead of trying
// another reading.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The null character at the end is neither digit nor sign, so callers need no separate end
    // test.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    // Reads between min and max digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        while (digits < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        return digits >= minDigits;
    }
    void SkipSpaces() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    std::string_view Rest() const { return text_.substr(pos_); }
    void Advance(std::size_t n) { pos_ += n; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// An exception while building the date and a sum outside the tick range both give none. A tick is
// 100 nanoseconds, so a second has 10,000,000. The offset is subtracted to reach UTC: 05:06:07 at
// +02:00 (120 minutes) becomes 03:06:07.
std::optional<engine::DateTime> Make(int year, int month, int day, int hour, int minute, int second,
                                     int64_t fractionTicks, int64_t offsetMinutes) {
    try {
        engine::DateTime value(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Utc);
        int64_t ticks = value.Ticks() + fractionTicks - offsetMinutes * 60 * 10'000'000LL;
        if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) return std::nullopt;
        return engine::DateTime(ticks, engine::DateTimeKind::Utc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// [HH:mm[:ss[.fffffff]]]
bool ParseTime(Cursor& c, int& hour, int& minute, int& second, int64_t& fraction) {
    // Seconds and fraction are left untouched when the text has none, so the caller must start
    // them at 0.
    if (!c.Number(1, 2, hour) || !c.Take(':') || !c.Number(2, 2, minute)) return false;
    if (c.Take(':')) {
        if (!c.Number(2, 2, second)) return false;
        if (c.Take('.')) {
            // The first digit is worth 1,000,000 ticks, a tenth of a second, and each further one
            // a tenth of the one before: ".25" gives 2,000,000 + 500,000 = 2,500,000. Digits after
            // the seventh are worth less than a tick; they are consumed without being counted, as
            // leftovers would fail the caller's end check.
            int64_t scale = 1'000'000;
            int digits = 0;
            while (std::isdigit(static_cast<unsigned char>(c.Peek()))) {
                if (digits < 7) {
                    fraction += (c.Peek() - '0') * scale;
                    scale /= 10;
                }
                c.Advance(1);
                ++digits;
            }
            if (digits == 0) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<engine::DateTime> CloudSaveCache::ParseInvariantDateTime(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    Cursor c(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    int64_t offset = 0;
    int first = 0;
    // Read before the layout is known: a dash after it makes it the year, a slash makes it the
    // month.
    if (!c.Number(1, 4, first)) return std::nullopt;
    if (c.Take('-')) {
        // ISO 8601.
        year = first;
        if (!c.Number(2, 2, month) || !c.Take('-') || !c.Number(2, 2, day)) return std::nullopt;
        if (c.Take('T') || c.Take(' ')) {
            if (!ParseTime(c, hour, minute, second, fraction)) return std::nullopt;
        }
        if (c.Take('Z')) {
        } else if (c.Peek() == '+' || c.Peek() == '-') {
            const bool negative = c.Peek() == '-';
            c.Advance(1);
            int oh = 0, om = 0;
            if (!c.Number(2, 2, oh)) return std::nullopt;
            // The result is ignored because the colon is optional: "+0530" reads like "+05:30",
            // and both give 5 * 60 + 30 = 330 minutes.
            c.Take(':');
            if (!c.Number(2, 2, om)) return std::nullopt;
            offset = (negative ? -1 : 1) * (oh * 60 + om);
        }
    } else if (c.Take('/')) {
        // Month/day/year hour:minute:second [AM|PM].
        month = first;
        if (!c.Number(1, 2, day) || !c.Take('/') || !c.Number(4, 4, year)) return std::nullopt;
        c.SkipSpaces();
        if (!c.AtEnd()) {
            if (!ParseTime(c, hour, minute, second, fraction)) return std::nullopt;
            c.SkipSpaces();
            const std::string_view rest = c.Rest();
            if (rest == "AM" || rest == "PM") {
                if (hour < 1 || hour > 12) return std::nullopt;
                // The remainder turns 12 into 0 first, so 12 AM becomes 0, 12 PM becomes 12 and 3
                // PM becomes 15.
                hour = hour % 12 + (rest == "PM" ? 12 : 0);
                c.Advance(2);
            }
        }
    } else {
        return std::nullopt;
    }
    // Leftover text refuses the whole value, so a date with an unknown ending is not read in part.
    if (!c.AtEnd()) return std::nullopt;
    return Make(year, month, day, hour, minute, second, fraction, offset);
}

std::optional<CloudSaveCache::Members> CloudSaveCache::Decode(std::string_view cached, std::string& error) {
    const auto compressed = Base64::Decode(cached);
    if (!compressed) {
        error = "not Base64";
        return std::nullopt;
    }
    const auto bytes = Gzip::Decompress(*compressed);
    if (!bytes) {
        error = "not a gzip stream";
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // which the next check catches.
    const auto json = nlohmann::ordered_json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Members members;
    members.reserve(json.size());
    for (const auto& [name, value] : json.items()) {
        // One member of another kind rejects the whole save, so a save is never restored in part.
        if (!value.is_string()) {
            error = "member \"" + name + "\" is not a string";
            return std::nullopt;
        }
        members.emplace_back(name, value.get<std::string>());
    }
    return members;
}

std::string CloudSaveCache::Encode(const Members& members) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Members keep the order given; for a repeated name the last value wins.
    for (const auto& [name, value] : members) json[name] = value;
    return Base64::Encode(Gzip::Compress(json.dump()));
}

std::size_t CloudSaveCache::Migrate(engine::PlayerPrefsStore& store, LibraryLogger& logger) {
    if (store.GetInt(DoneKey, 0) == 1) return 0;

    std::vector<std::pair<std::string, std::string>> cached;
    for (const PlayerPrefEntry& entry : StavoPlayerPrefsUtils::GetAll(store)) {
        const bool known = entry.DataType == DataType::Integer || entry.DataType == DataType::String ||
                           entry.DataType == DataType::Float;
        if (!known) {
            logger.Warn("Skipping the preferences entry " + entry.Key + " of an unknown kind");
            continue;
        }
        if (entry.Key.rfind(CacheKeyPrefix, 0) != 0) continue;
        if (entry.DataType != DataType::String || !entry.StringValue) {
            logger.Warn("Skipping the cloud-save cache entry " + entry.Key + ": it holds no text");
            continue;
        }
        cached.emplace_back(entry.Key, *entry.StringValue);
    }

    std::size_t copied = 0;
    if (!cached.empty()) {
        const engine::DateTime epoch(1970, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
        // Starting at the epoch lets the first save dated after 1970-01-01 win over an undated
        // choice.
        engine::DateTime latest = epoch;
        std::optional<Members> choice;
        for (const auto& [key, value] : cached) {
            std::string error;
            auto members = Decode(value, error);
            if (!members) {
                logger.Error("Skipping the cloud-save cache entry " + key + ": " + error);
                continue;
            }
            const auto time = std::find_if(members->begin(), members->end(),
                                           [](const auto& member) { return member.first == SaveTimeMember; });
            if (time == members->end()) {
                // An undated save only fills an empty choice. The latest time stays unchanged
                // here, so a dated save found afterwards can still replace it.
                if (!choice) choice = std::move(*members);
                continue;
            }
            const auto parsed = ParseInvariantDateTime(time->second);
            if (!parsed) {
                logger.Error("The save time \"" + time->second + "\" of the cloud-save cache entry " + key +
                             " cannot be read; the save counts only when no other is chosen");
                if (!choice) choice = std::move(*members);
                continue;
            }
            // The comparison is strict, so of two saves with the same time the one listed first
            // stays chosen.
            if (*parsed > latest) {
                latest = *parsed;
                choice = std::move(*members);
            }
        }
        if (choice) {
            for (const auto& [name, value] : *choice) store.SetString(name, value);
            copied = choice->size();
            // Removes the gathered entries, including those not chosen or not decodable, once the
            // chosen members are written. Without a choice they all stay.
            for (const auto& entry : cached) store.DeleteKey(entry.first);
        }
    }

    // Set even when nothing was copied, so later runs return at the first check.
    store.SetInt(DoneKey, 1);
    store.Save();
    return copied;
}

}  // namespace corvane
