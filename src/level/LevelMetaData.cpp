/*
 * Produces the two text forms of a play record: a readable line for debug output and the JSON that
 * LevelService::SaveMetaData stores.
 */
#include "level/LevelMetaData.hpp"

#include <cmath>
#include <cstdio>

namespace corvane {

namespace {

// Two decimals with thousands separators, rounded half away from zero.
std::string FormatN2(double value) {
    // Infinity and NaN have no integer value to convert to, so they are printed as they are.
    if (!std::isfinite(value)) return std::to_string(value);
    const bool negative = value < 0;
    // Working in whole hundredths lets a carry reach the integer part: 1.999 becomes 200 and
    // prints as 2.00.
    const double rounded = std::round(std::fabs(value) * 100.0);
    const auto cents = static_cast<unsigned long long>(rounded);
    std::string whole = std::to_string(cents / 100);
    std::string grouped;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        grouped.push_back(whole[i]);
        const std::size_t left = n - i - 1;
        // A comma follows a digit when a multiple of three digits remains: in "1234" that is after
        // the 1, giving "1,234".
        if (left > 0 && left % 3 == 0) grouped.push_back(',');
    }
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02llu", cents % 100);
    // The sign is dropped when the value rounds to zero, so -0.001 prints as "0.00".
    return (negative && cents != 0 ? "-" : "") + grouped + "." + fraction;
}

}  // namespace

std::string LevelMetaData::ToString() const {
    return "Fails: " + std::to_string(Fails) + ", Retries: " + std::to_string(Retries) +
           ", Time: " + FormatN2(Duration) + "s, Hint: " + (Hint ? "True" : "False");
}

void LevelMetaDataRecord::WriteJson(std::string& out) const {
    out.clear();
    // Names and order follow the CORVANE_JSON_FIELDS lists, so a field added there must be added
    // here too, or it is missing from the saved text.
    out += "{\"Level\":";
    UserDataJson::AppendInt(out, Level);
    out += ",\"Type\":";
    UserDataJson::AppendString(out, Type);
    out += ",\"Data\":{\"Fails\":";
    UserDataJson::AppendInt(out, Data.Fails);
    out += ",\"Duration\":";
    UserDataJson::AppendFloat(out, Data.Duration);
    out += ",\"Retries\":";
    UserDataJson::AppendInt(out, Data.Retries);
    out += ",\"Skipped\":";
    UserDataJson::AppendBool(out, Data.Skipped);
    out += ",\"Hint\":";
    UserDataJson::AppendBool(out, Data.Hint);
    out += "}}";
}

}  // namespace corvane
