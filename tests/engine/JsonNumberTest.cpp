// The one conversion of JSON numbers into C++ numbers that every reader of outside JSON uses.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/JsonNumber.hpp"

using engine::JsonNumber;

namespace {

// Parses the text and converts it in one go, so the parser's choice of storage is under test too:
// whole digits are held as signed or unsigned 64-bit integers, anything with a point or exponent
// as a double. The text must be valid JSON, as parse throws otherwise and no optional comes back.
template <typename T>
std::optional<T> From(const char* text) {
    return JsonNumber::Get<T>(nlohmann::json::parse(text));
}

TEST(JsonNumberTest, IntegersFitTheirTypeOrAreRefused) {
    struct Case {
        const char* json;
        std::optional<std::int32_t> expected;
    };
    // Each edge of int32 stands beside its first refused neighbour. A double passes only if it has
    // no fraction and lies in range: 3.0 gives 3, while 3.5 is refused rather than cut to 3.
    // Booleans, null and quoted digits are not numbers here.
    const Case cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},  // read as an unsigned 64-bit number
        {"3.0", 3},
        {"-0.0", 0},
        {"3.5", std::nullopt},
        {"2147483647.0", 2147483647},
        {"2147483648.0", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e300", std::nullopt},
        {"\"3\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[3]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(From<std::int32_t>(c.json), c.expected);
    }
}

TEST(JsonNumberTest, TheEdgesOfOtherTypes) {
    EXPECT_EQ(From<std::uint8_t>("255"), 255);
    EXPECT_EQ(From<std::uint8_t>("256"), std::nullopt);
    EXPECT_EQ(From<std::uint8_t>("-1"), std::nullopt);
    EXPECT_EQ(From<std::uint32_t>("-1.0"), std::nullopt);
    EXPECT_EQ(From<std::int64_t>("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // One past the signed maximum, so the parser holds this as unsigned; a bare cast would turn it
    // into the smallest int64.
    EXPECT_EQ(From<std::int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(From<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // 2^63 as a float is just past the largest 64-bit integer; -2^63 is the smallest.
    EXPECT_EQ(From<std::int64_t>("9.223372036854775808e18"), std::nullopt);
    EXPECT_EQ(From<std::int64_t>("-9.223372036854775808e18"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(From<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // This is 2^64. The largest uint64 itself rounds up to 2^64 as a double, so a plain comparison
    // with that rounded maximum would let it in.
    EXPECT_EQ(From<std::uint64_t>("1.8446744073709551616e19"), std::nullopt);

    EXPECT_EQ(From<float>("0.25"), 0.25f);
    EXPECT_EQ(From<float>("7"), 7.0f);
    EXPECT_EQ(From<float>("3.4e38"), 3.4e38f);
    // The largest float is about 3.4028e38, so the value above fits and this one is refused
    // instead of becoming infinity.
    EXPECT_EQ(From<float>("3.5e38"), std::nullopt);
    EXPECT_EQ(From<float>("-1e39"), std::nullopt);
    EXPECT_EQ(From<float>("\"0.5\""), std::nullopt);
    EXPECT_EQ(From<double>("1e308"), 1e308);
    // JSON text cannot spell infinity, but a value built in memory can hold it.
    EXPECT_EQ(JsonNumber::Get<double>(nlohmann::json(std::numeric_limits<double>::infinity())), std::nullopt);
    // NaN compares false with both bounds, so a check that only asks whether a value is too small
    // or too large would not catch it.
    EXPECT_EQ(JsonNumber::Get<int>(nlohmann::json(std::numeric_limits<double>::quiet_NaN())), std::nullopt);
    // Ordered JSON is read the same way.
    EXPECT_EQ(JsonNumber::Get<int>(nlohmann::ordered_json::parse("12")), 12);
}

// Numbers read by other means (a remote value's 64-bit integer or double) pass the same checks.
TEST(JsonNumberTest, PlainNumbersFollowTheSameRules) {
    EXPECT_EQ(JsonNumber::Convert<std::int32_t>(std::int64_t{2147483647}), 2147483647);
    EXPECT_EQ(JsonNumber::Convert<std::int32_t>(std::int64_t{-2147483648LL}), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(JsonNumber::Convert<std::int32_t>(std::int64_t{2147483648LL}), std::nullopt);
    // All 64 bits are set here: a bare cast to int32 would give -1.
    EXPECT_EQ(JsonNumber::Convert<std::int32_t>(std::uint64_t{18446744073709551615ULL}), std::nullopt);
    EXPECT_EQ(JsonNumber::Convert<std::uint8_t>(std::int64_t{-1}), std::nullopt);
    EXPECT_EQ(JsonNumber::Convert<std::int32_t>(3.0), 3);
    EXPECT_EQ(JsonNumber::Convert<std::int32_t>(3.5), std::nullopt);
    EXPECT_EQ(JsonNumber::Convert<float>(0.25), 0.25f);
    EXPECT_EQ(JsonNumber::Convert<float>(std::int64_t{-7}), -7.0f);
    EXPECT_EQ(JsonNumber::Convert<float>(1e39), std::nullopt);
    EXPECT_EQ(JsonNumber::Convert<float>(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(JsonNumber::Convert<float>(-std::numeric_limits<double>::infinity()), std::nullopt);
}

}  // namespace
