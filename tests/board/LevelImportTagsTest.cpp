/*
 * Checks that level names end in the plain number without padding, and pins the exact text of
 * LevelInfo.
 */
#include <gtest/gtest.h>

#include "puzzle/LevelImportTags.hpp"

namespace {

TEST(LevelImportTagsTest, LevelNamesAreTheGeneratedTagAndTheDecimalNumber) {
    EXPECT_EQ(Qor::LevelImportTags::GetLevelName(7), "Qor GeneratedLevel_7");
    EXPECT_EQ(Qor::LevelImportTags::GetLevelName(120), "Qor GeneratedLevel_120");
    EXPECT_EQ(Qor::LevelImportTags::LevelInfo, "Qor LevelInfo");
}

}  // namespace
