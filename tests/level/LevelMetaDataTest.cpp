#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "level/LevelMetaData.hpp"

using namespace corvane;

// The record's own writer must give exactly the text of the generic JSON writer, which older stores hold and
// every reader parses; its buffer is reused, so a long record followed by a short one must leave nothing behind.
TEST(LevelMetaDataRecordTest, WritesTheBytesOfTheGenericWriterIntoAReusedBuffer) {
    const float floats[] = {0.0f,
                            -0.0f,
                            1.0f,
                            0.1f,
                            2.9f,
                            -3.25f,
                            123456.7f,
                            1e20f,
                            1e-7f,
                            0.001f,
                            1e15f,
                            1e16f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const std::string types[] = {
        "Normal",     "Bonus", "", "a\"b\\c", std::string("\n\t\r\b\f\x01\x1f\x7f", 8), std::string("nul\0in", 6),
        "Caf\xc3\xa9"};
    const int32_t ints[] = {0, 7, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

    std::string buffer;
    int checked = 0;
    for (const float duration : floats)
        for (const std::string& type : types)
            for (const int32_t number : ints) {
                LevelMetaDataRecord record;
                record.Level = number;
                record.Type = type;
                record.Data.Fails = number == 0 ? 3 : number / -2;
                record.Data.Duration = duration;
                record.Data.Retries = number;
                record.Data.Skipped = (checked & 1) != 0;
                record.Data.Hint = (checked & 2) != 0;
                SCOPED_TRACE(UserDataJson::Write(record));
                record.WriteJson(buffer);
                EXPECT_EQ(buffer, UserDataJson::Write(record));
                ++checked;
            }
    EXPECT_GT(checked, 0);

    LevelMetaDataRecord longRecord{123456, std::string(200, 'x'), {}};
    longRecord.WriteJson(buffer);
    const LevelMetaDataRecord shortRecord{1, "Normal", {}};
    shortRecord.WriteJson(buffer);
    EXPECT_EQ(
        buffer,
        R"({"Level":1,"Type":"Normal","Data":{"Fails":0,"Duration":0.0,"Retries":0,"Skipped":false,"Hint":false}})");
}

// Text the library cannot write (not UTF-8) fails as it did with the generic writer.
TEST(LevelMetaDataRecordTest, ATypeThatIsNotUtf8FailsAsTheGenericWriterFails) {
    const LevelMetaDataRecord record{1, "bad \xff byte", {}};
    std::string buffer;
    EXPECT_THROW(UserDataJson::Write(record), nlohmann::json::exception);
    EXPECT_THROW(record.WriteJson(buffer), nlohmann::json::exception);
}
