/*
 * Checks the small helper types one by one, mostly with plain values. Only the singleton test
 * touches shared state: it counts constructions in a static counter and clears the instances
 * through the static reset, so it resets before it counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/StaticReset.hpp"
#include "services/helpers/ArrayExtension.hpp"
#include "services/helpers/CurrentPlatformData.hpp"
#include "services/helpers/DictionaryExtensions.hpp"
#include "services/helpers/GenericSingleton.hpp"
#include "services/helpers/Optional.hpp"
#include "services/helpers/Singleton.hpp"
#include "services/helpers/StringEnum.hpp"

namespace corvane {
namespace {

TEST(Optional, FlagDecidesGetAndTryGetButNotTheConversion) {
    const Optional<int> unset(5, false);
    // The stored 5 is hidden behind the false flag: Get gives int's default 0, or the caller's 9.
    EXPECT_EQ(unset.Get(), 0);
    EXPECT_EQ(unset.Get(9), 9);
    int out = -1;
    EXPECT_FALSE(unset.TryGet(out));
    // A failed TryGet still writes its output, so the earlier -1 is replaced by 0.
    EXPECT_EQ(out, 0);
    EXPECT_FALSE(unset.TryGet(9, out));
    EXPECT_EQ(out, 9);
    // The conversion ignores the flag and hands out the stored value.
    EXPECT_EQ(static_cast<int>(unset), 5);

    const Optional<std::string> set("x", true);
    EXPECT_EQ(set.Get("d"), "x");
    std::string text;
    EXPECT_TRUE(set.TryGet("d", text));
    EXPECT_EQ(text, "x");
}

TEST(DictionaryExtensions, CombineKeepsBothOrFailsOnASharedKey) {
    const std::map<std::string, int> first = {{"a", 1}, {"b", 2}};
    const std::map<std::string, int> second = {{"c", 3}};
    const std::map<std::string, int> overlapping = {{"b", 7}};
    EXPECT_EQ(DictionaryExtensions::Combine(first, second), (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 3}}));
    EXPECT_THROW(DictionaryExtensions::Combine(first, overlapping), std::invalid_argument);
}

TEST(ArrayExtension, CopiesWithOneElementMoreOrLess) {
    const std::vector<int> array = {1, 2, 1, 3};
    EXPECT_EQ(ArrayExtension::Add(array, 4), (std::vector<int>{1, 2, 1, 3, 4}));
    EXPECT_EQ(ArrayExtension::Remove(array, 1), (std::vector<int>{2, 1, 3}));  // the first equal one only
    EXPECT_EQ(ArrayExtension::Remove(array, 9), array);
    EXPECT_EQ(ArrayExtension::RemoveAt(array, 3), (std::vector<int>{1, 2, 1}));
    EXPECT_THROW(ArrayExtension::RemoveAt(array, 4), std::out_of_range);
    EXPECT_EQ(array, (std::vector<int>{1, 2, 1, 3}));
}

struct Counter {
    Counter() { ++created; }
    static inline int created = 0;
    int value = 0;
};

TEST(Singleton, OneInstanceUntilTheStaticReset) {
    // Drops instances left by earlier tests, so that the first access below really constructs one
    // and the count starts from a known point.
    engine::StaticReset::RunAll();
    Counter::created = 0;
    Singleton<Counter>::Instance().value = 4;
    EXPECT_EQ(Singleton<Counter>::Instance().value, 4);
    EXPECT_EQ(Counter::created, 1);
    GenericSingleton<Counter>::Instance().value = 8;  // a separate instance of its own
    EXPECT_EQ(Counter::created, 2);

    engine::StaticReset::RunAll();
    EXPECT_EQ(Singleton<Counter>::Instance().value, 0);
    EXPECT_EQ(GenericSingleton<Counter>::Instance().value, 0);
    // Two instances were built before the reset and two more by the reads just above, which makes
    // 4. Their value of 0 shows that they are new objects, not the old ones holding 4 and 8.
    EXPECT_EQ(Counter::created, 4);
}

class SkinKind : public StringEnum {
public:
    using StringEnum::StringEnum;
    static SkinKind Block() { return SkinKind("Block"); }
};

TEST(SmallTypes, StringEnumAndPlatformFlags) {
    const std::string text = SkinKind::Block();
    EXPECT_EQ(text, "Block");
    EXPECT_EQ(SkinKind::Block(), SkinKind("Block"));

    const CurrentPlatformData platform;
    EXPECT_TRUE(platform.isAndroid);
    EXPECT_FALSE(platform.isIos || platform.isStavoEditor || platform.isDevelopmentBuild);
}

}  // namespace
}  // namespace corvane
