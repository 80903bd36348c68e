#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "services/config/SkinPage.hpp"
#include "services/extensions/IntExtensions.hpp"
#include "services/helpers/IListExtensions.hpp"

namespace corvane {
namespace {

TEST(IntExtensions, ModTable) {
    struct Case {
        int32_t x, m, expected;
    };
    const Case cases[] = {
        {-1, 5, 4},
        {7, 5, 2},
        {3, 0, 0},
        {0, 5, 0},
        {-5, 5, 0},
        {-6, 5, 4},
        {5, 1, 0},
        // A negative m adds m to a negative remainder, as written.
        {-1, -5, -6},
        {7, -5, 2},
        {INT32_MAX, 7, INT32_MAX % 7},
        {INT32_MIN, 7, 5},  // -2147483648 = 7 * -306783378 - 2, so -2 + 7
        {INT32_MIN, INT32_MAX, INT32_MAX - 1},
        // Inputs whose 32-bit computation overflows: computed in 64 bits, then narrowed.
        {INT32_MIN, -1, 0},
        {-1, INT32_MIN, INT32_MAX},  // -1 + INT32_MIN wraps like 32-bit arithmetic
        {INT32_MAX, INT32_MIN, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntExtensions::Mod(c.x, c.m), c.expected) << "Mod(" << c.x << ", " << c.m << ")";
    }
}

TEST(IntExtensions, IntervalSequences) {
    struct Case {
        int32_t n, start, interval;
        bool inSequence;
        int32_t index;
    };
    const Case cases[] = {
        {10, 4, 3, true, 2},
        {11, 4, 3, false, -1},
        {3, 4, 3, false, -1},
        {4, 4, 3, true, 0},
        {4, 4, 0, true, 0},
        {5, 4, 0, false, -1},
        {3, 4, 0, false, -1},
        // An offset beyond the 32-bit range does not overflow: 2^31 is a whole multiple of -2^31.
        {INT32_MAX, -1, INT32_MIN, true, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntExtensions::IsInIntervalSequence(c.n, c.start, c.interval), c.inSequence)
            << c.n << " " << c.start << " " << c.interval;
        EXPECT_EQ(IntExtensions::GetIndexInIntervalSequence(c.n, c.start, c.interval), c.index)
            << c.n << " " << c.start << " " << c.interval;
    }
    EXPECT_TRUE(IntExtensions::IsInIntervalSequence(INT32_MAX, INT32_MIN, 1));
    EXPECT_TRUE(IntExtensions::IsInIntervalSequence(10, 4, 10, 3));
    EXPECT_FALSE(IntExtensions::IsInIntervalSequence(13, 4, 10, 3));

    EXPECT_EQ(IntExtensions::GetIndexInSequence(10, 4, 3), 2);
    EXPECT_EQ(IntExtensions::GetIndexInSequence(11, 4, 3), 2);
    EXPECT_EQ(IntExtensions::GetIndexInSequence(0, 4, 3), -1);  // cut towards zero: -4 / 3
    EXPECT_EQ(IntExtensions::GetIndexInSequence(9, 4, 0), 0);
}

TEST(ListIndexHelpers, ClampedAndWrapped) {
    const std::vector<std::string> abc = {"a", "b", "c"};
    const std::vector<std::string> empty;
    struct Case {
        int32_t index;
        const char* clamped;
        const char* wrapped;
        int32_t wrappedIndex;
    };
    const Case cases[] = {
        {-5, "a", "b", 1}, {-1, "a", "c", 2}, {0, "a", "a", 0}, {1, "b", "b", 1},
        {3, "c", "a", 0},  {7, "c", "b", 1},  {9, "c", "a", 0}, {INT32_MIN, "a", "b", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IListExtensions::GetAtIndexClamped(abc, c.index), c.clamped) << c.index;
        EXPECT_EQ(IntExtensions::GetAtIndexClamped(abc, c.index), c.clamped) << c.index;
        EXPECT_EQ(IListExtensions::GetAtIndexWrapped(abc, c.index), c.wrapped) << c.index;
        EXPECT_EQ(IListExtensions::GetIndexWrapped(abc, c.index), c.wrappedIndex) << c.index;
    }
    EXPECT_EQ(IListExtensions::GetAtIndexClamped(empty, 2), "");
    EXPECT_EQ(IntExtensions::GetAtIndexClamped(empty, 2), "");
    EXPECT_EQ(IListExtensions::GetAtIndexWrapped(empty, 2), "");
    EXPECT_EQ(IListExtensions::GetIndexWrapped(empty, -1), -1);

    // The default of a colour list is the colour with all four channels 0.
    const std::vector<engine::Color> noColours;
    EXPECT_EQ(IListExtensions::GetAtIndexWrapped(noColours, 0), engine::Color(0, 0, 0, 0));

    // The default of a skin page list is an empty page: no name, no type, no icon, no groups.
    const SkinPageList noPages;
    const SkinPage page = IListExtensions::GetAtIndexWrapped(noPages, 1);
    EXPECT_TRUE(page.LocalizedName.empty() && page.Type.empty() && page.Skins.SkinUnlock.empty());
    EXPECT_EQ(page.PageIcon, nullptr);
}

}  // namespace
}  // namespace corvane
