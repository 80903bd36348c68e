#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "services/Base64.hpp"
#include "services/Gzip.hpp"
#include "services/profiling/Extensions.hpp"
#include "services/profiling/PerformanceService.hpp"

namespace corvane::profiling_test {

struct LoaderOne {};
struct LoaderTwo {};
namespace inner {
struct Nested {};
}  // namespace inner

class PerformanceServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }
    static std::vector<std::string> LogLines() { return engine::Console::Captured(engine::LogChannel::Log); }

    // What the snapshot line decodes to: Base64, then gunzip, then JSON.
    static nlohmann::ordered_json Decode(const std::string& line) {
        const auto compressed = Base64::Decode(line);
        EXPECT_TRUE(compressed.has_value());
        const auto json = Gzip::Decompress(*compressed);
        EXPECT_TRUE(json.has_value());
        return nlohmann::ordered_json::parse(std::string(json->begin(), json->end()));
    }
};

TEST_F(PerformanceServiceTest, SnapshotLineDecodesToTheMeasurementsInTheOrderTheyEnded) {
    std::int64_t memory = 1000;
    PerformanceService service([&memory] { return memory; });
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Performance Service Start"}));

    service.StartWatch<LoaderOne>();
    service.StartWatch<inner::Nested>();
    memory = 1500;
    service.StopWatch<inner::Nested>();  // ends first
    memory = 1200;
    service.StopWatch<LoaderOne>();
    service.SetFrame(7);
    service.SetFrame(8);
    engine::Console::ClearCaptured();
    service.EndLoading();

    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Performance Service End:");
    const nlohmann::ordered_json json = Decode(lines[1]);

    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Duration", "Items", "Frames"}));
    ASSERT_EQ(json["Items"].size(), 2u);
    const auto& first = json["Items"][0];
    std::vector<std::string> itemKeys;
    for (const auto& [key, value] : first.items()) itemKeys.push_back(key);
    EXPECT_EQ(itemKeys, (std::vector<std::string>{"Garbage", "Started", "Duration", "Name"}));
    EXPECT_EQ(first["Name"], "Nested") << "the simple name, without namespaces";
    EXPECT_EQ(first["Garbage"], 500);
    EXPECT_EQ(json["Items"][1]["Name"], "LoaderOne");
    EXPECT_EQ(json["Items"][1]["Garbage"], 200);
    ASSERT_EQ(json["Frames"].size(), 2u);
    EXPECT_EQ(json["Frames"][0]["Id"], 7);
    EXPECT_TRUE(json["Frames"][0].contains("Time"));
    // The snapshot agrees with what was logged.
    EXPECT_EQ(service.Snapshot().GetItem<LoaderOne>(), &service.Snapshot().Items[1]);
    EXPECT_EQ(service.Snapshot().GetItem<LoaderTwo>(), nullptr);
}

TEST_F(PerformanceServiceTest, WholeLineIsFollowedByItsPiecesOfAThousand) {
    PerformanceService service([] { return std::int64_t{0}; });
    // Enough measurements to make a snapshot line longer than one piece.
    for (int frame = 0; frame < 400; ++frame) service.SetFrame(frame * 7919);
    engine::Console::ClearCaptured();
    service.EndLoading();
    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    const std::string& whole = lines[1];
    ASSERT_GT(whole.size(), 1000u);
    std::string joined;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 1000u);
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].size(), 1000u);
        }
        joined += lines[i];
    }
    EXPECT_EQ(joined, whole);
    EXPECT_EQ(lines.size() - 2, (whole.size() + 999) / 1000);
}

TEST_F(PerformanceServiceTest, EachTypeIsMeasuredOnce) {
    PerformanceService service([] { return std::int64_t{0}; });
    EXPECT_THROW(service.StopWatch<LoaderOne>(), std::out_of_range);
    service.StartWatch<LoaderOne>();
    EXPECT_THROW(service.StartWatch<LoaderOne>(), std::invalid_argument);
    service.StopWatch<LoaderOne>();
    EXPECT_THROW(service.StartWatch<LoaderOne>(), std::invalid_argument) << "measurements are never removed";
    EXPECT_EQ(service.Snapshot().Items.size(), 1u);
}

TEST_F(PerformanceServiceTest, ASecondStopAppendsASecondItemFromTheSameStart) {
    std::int64_t memory = 100;
    PerformanceService service([&memory] { return memory; });
    service.StartWatch<LoaderOne>();
    memory = 150;
    service.StopWatch<LoaderOne>();
    memory = 400;
    service.StopWatch<LoaderOne>();
    const auto& items = service.Snapshot().Items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Name, "LoaderOne");
    EXPECT_EQ(items[1].Name, "LoaderOne");
    EXPECT_EQ(items[0].Garbage, 50);
    EXPECT_EQ(items[1].Garbage, 300) << "measured from the start, not from the first stop";
    EXPECT_EQ(items[1].Started, items[0].Started);
    EXPECT_GE(items[1].Duration, items[0].Duration);
}

TEST(SplitTest, CutsIntoPiecesAndRaisesBadArgumentsOnlyWhenIterated) {
    struct Case {
        std::size_t length;
        int size;
        std::vector<std::size_t> pieces;
    };
    const std::vector<Case> cases = {
        {2500, 1000, {1000, 1000, 500}},
        {1000, 1000, {1000}},
        {1, 1000, {1}},
        {7, 3, {3, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text;
        for (std::size_t i = 0; i < c.length; ++i) text.push_back(static_cast<char>('a' + i % 26));
        std::vector<std::size_t> sizes;
        std::string joined;
        for (std::string_view piece : Extensions::Split(text, c.size)) {
            sizes.push_back(piece.size());
            joined += piece;
        }
        EXPECT_EQ(sizes, c.pieces);
        EXPECT_EQ(joined, text);
    }
    // Making the range never throws; asking for the first piece does.
    const TextPieces zero = Extensions::Split("abc", 0);
    EXPECT_THROW(zero.begin(), std::invalid_argument);
    const TextPieces negative = Extensions::Split("abc", -2);
    EXPECT_THROW(negative.begin(), std::invalid_argument);
    const TextPieces empty = Extensions::Split("", 5);
    EXPECT_THROW(empty.begin(), std::invalid_argument);
}

TEST(Base64Test, RoundTripsAndRejectsMalformedText) {
    const std::vector<std::pair<std::string, std::string>> known = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\x00\xfe", 3), "/wD+"},
    };
    for (const auto& [plain, encoded] : known) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zm9", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(GzipTest, RoundTripsAndRejectsBrokenStreams) {
    std::string text;
    for (int i = 0; i < 50000; ++i) text += static_cast<char>('a' + (i * 31) % 26);
    const auto compressed = Gzip::Compress(text);
    ASSERT_GE(compressed.size(), 2u);
    EXPECT_EQ(compressed[0], 0x1f);  // gzip magic
    EXPECT_EQ(compressed[1], 0x8b);
    const auto back = Gzip::Decompress(compressed);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::string(back->begin(), back->end()), text);

    auto truncated = compressed;
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(Gzip::Decompress(truncated).has_value());
    const std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5};
    EXPECT_FALSE(Gzip::Decompress(garbage).has_value());
}

}  // namespace corvane::profiling_test
