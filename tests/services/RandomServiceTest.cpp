/*
 * Freezes the random sequences and checks how each operation maps draws to values. Two techniques
 * recur: comparing with literal values for a fixed seed, and running a second generator with the
 * same seed in step with the first to show how many draws an operation takes. Because each draw
 * advances the generator, the order of calls within a test is part of its expectation. The shared
 * App, View and Game services are static, and the tests that set them clear them again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "services/helpers/IListExtensions.hpp"
#include "services/random/RandomGenerator.hpp"
#include "services/random/RandomService.hpp"

namespace corvane {
namespace {

// The generator's published reference outputs: SplitMix64 from 0 and xoshiro256** from the state {1, 2, 3, 4}.
TEST(RandomGenerator, MatchesTheReferenceSequencesOfItsTwoParts) {
    // SplitMix64 advances this state through the reference, so the three calls yield successive
    // outputs.
    uint64_t sm = 0;
    EXPECT_EQ(RandomGenerator::SplitMix64(sm), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(RandomGenerator::SplitMix64(sm), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(RandomGenerator::SplitMix64(sm), 0x06C45D188009454Full);

    RandomGenerator xoshiro = RandomGenerator::FromState(1, 2, 3, 4);
    // The first output follows from the second state word: 2 * 5 = 10, rotated left by 7 is 1280,
    // times 9 is 11520. The step then turns that word into 0, so the second output is a genuine 0.
    const std::array<uint64_t, 4> expected = {11520ull, 0ull, 1509978240ull, 1215971899390074240ull};
    for (uint64_t value : expected) {
        EXPECT_EQ(xoshiro.NextBits(), value);
    }
    // From an all-zero state xoshiro would produce zeros forever, so such a state is refused.
    EXPECT_THROW(RandomGenerator::FromState(0, 0, 0, 0), std::invalid_argument);
}

// Frozen sequences: the order of the levels past the authored ones and every seeded choice depend on them.
// A change here changes what players see; it must be deliberate.
TEST(RandomService, GoldenValuesPerSeed) {
    struct Case {
        int32_t seed;
        std::array<int32_t, 3> ints;
    };
    const Case cases[] = {
        {0, {1291202458, 1605832635, 221233742}},
        {42, {180094358, 813853890, 1460382104}},
        {-1, {720501016, 663431437, 1131692877}},
    };
    for (const Case& c : cases) {
        RandomService random(c.seed);
        for (int32_t expected : c.ints) {
            EXPECT_EQ(random.Int(), expected) << "seed " << c.seed;
        }
    }

    RandomGenerator bits(1234567);
    EXPECT_EQ(bits.NextBits(), 0x30A3A1C363600467ull);
    EXPECT_EQ(bits.NextBits(), 0x19405F0F579929CAull);
}

TEST(RandomService, GoldenMappingsDrawForDraw) {
    // One generator serves the whole test, so each expected value also depends on the number of
    // draws before it. Adding, removing or moving a call changes every value after it.
    RandomService random(42);
    for (int32_t expected : {0, 3, 6, 9, 9}) {
        EXPECT_EQ(random.Int(10), expected);
    }
    // The lower bound is added to an offset from 0 to 9: a result of 2 is offset 7, and 0 is
    // offset 5.
    for (int32_t expected : {2, 2, 3, 2, 0}) {
        EXPECT_EQ(random.Int(-5, 5), expected);
    }
    for (float expected : {0.6824528574943542f, 0.2906777560710907f, 0.801024317741394f}) {
        EXPECT_EQ(random.Float(), expected);
    }
    // Reversed bounds: the formula is applied as written, 2 - draw.
    EXPECT_EQ(random.Float(2.0f, 1.0f), 1.6785883903503418f);
    // The range is 10 wide, so 4.1115 is -3 plus 10 times a draw of about 0.71115.
    EXPECT_EQ(random.Float(-3.0f, 7.0f), 4.111499309539795f);
    for (bool expected : {false, false, false, false, false}) {
        EXPECT_EQ(random.Bool(0.5f), expected);
    }
    for (int32_t expected : {-1, -1, -1, 1, -1}) {
        EXPECT_EQ(random.Sign(), expected);
    }
    EXPECT_EQ(random.String(12), "eYwnOZm16yuw");
    // The width of this range, 2^32 - 1, does not fit in 32 signed bits, so the mapping has to
    // work with a wider type.
    EXPECT_EQ(random.Int(INT32_MIN, INT32_MAX), -1954945668);
    const engine::Vector2 v = random.Vector2({0, 0}, {10, 20});
    EXPECT_EQ(v.x, 4.68748140335083f);
    EXPECT_EQ(v.y, 19.441797256469727f);
}

TEST(RandomService, ShuffleIsFrozenPerSeedAndLeavesShortListsWithoutDrawing) {
    RandomService random(7);
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    IListExtensions::Shuffle(list, &random);
    EXPECT_EQ(list, (std::vector<int>{1, 8, 3, 0, 4, 5, 9, 6, 2, 7}));

    // A list of 0 or 1 elements draws nothing: the next draw is the generator's first.
    RandomService fresh(7);
    RandomService reference(7);
    std::vector<int> one = {5};
    std::vector<int> none;
    IListExtensions::Shuffle(one, &fresh);
    IListExtensions::Shuffle(none, &fresh);
    EXPECT_EQ(one, std::vector<int>{5});
    // Equal first draws prove that neither shuffle advanced the generator.
    EXPECT_EQ(fresh.Int(), reference.Int());
}

TEST(RandomService, ShuffleFallsBackToTheGameGenerator) {
    // Clears the shared services, so a shuffle without an explicit generator has nothing to fall
    // back on and throws.
    RandomService::StaticReload();
    std::vector<int> list = {1, 2, 3};
    EXPECT_THROW(IListExtensions::Shuffle(list), std::logic_error);

    // The same seed as in the test above must give the same permutation, whether the generator is
    // passed in or taken from Game.
    RandomService::Game = std::make_shared<RandomService>(7);
    std::vector<int> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    IListExtensions::Shuffle(ten);
    EXPECT_EQ(ten, (std::vector<int>{1, 8, 3, 0, 4, 5, 9, 6, 2, 7}));
    RandomService::StaticReload();
}

TEST(RandomService, EdgeCasesOfTheMappings) {
    RandomService random(3);
    // Makes only the draws that random is expected to make; any difference in number shows up in
    // the next comparison.
    RandomService reference(3);

    // Equal bounds and an empty string take no draw, so both generators stay in step.
    EXPECT_EQ(random.Int(5, 5), 5);
    EXPECT_EQ(random.Int(0), 0);
    EXPECT_EQ(random.String(0), "");
    EXPECT_EQ(random.String(-3), "");
    EXPECT_EQ(random.Int(), reference.Int());

    // A string of length 3 takes three Int(0, 62) draws.
    const std::string text = random.String(3);
    ASSERT_EQ(text.size(), 3u);
    for (char c : text) {
        // The upper bound is exclusive, so the index runs from 0 to 61. Drawing from the reference
        // in the same loop also pins the order of the characters.
        EXPECT_EQ(c, RandomService::_chars[static_cast<std::size_t>(reference.Int(0, 62))]);
    }

    // Chance 0 is never true; chance 1 is true (the draw is below 1 here).
    EXPECT_FALSE(random.Bool(0.0f));
    EXPECT_TRUE(random.Bool(1.0f));

    EXPECT_THROW(random.Int(-1), std::invalid_argument);
    // Reversed integer bounds throw, unlike reversed float bounds, which are accepted.
    EXPECT_THROW(random.Int(2, 1), std::invalid_argument);
    const std::vector<int> empty;
    EXPECT_THROW(random.Element(empty), std::invalid_argument);
}

TEST(RandomService, ValuesStayInTheirRanges) {
    RandomService random(11);
    for (int i = 0; i < 2000; ++i) {
        const int32_t any = random.Int();
        EXPECT_GE(any, 0);
        // The largest int is itself excluded from the results of Int().
        EXPECT_LT(any, INT32_MAX);
        const int32_t ranged = random.Int(-3, 4);
        EXPECT_GE(ranged, -3);
        EXPECT_LT(ranged, 4);
        const float f = random.Float();
        EXPECT_GE(f, 0.0f);
        // The upper end is allowed here, whereas the integer ranges exclude theirs.
        EXPECT_LE(f, 1.0f);
        const int32_t sign = random.Sign();
        EXPECT_TRUE(sign == 1 || sign == -1);
    }
}

enum class Suit { Clubs, Diamonds, Hearts, Spades };

}  // namespace

// A specialization has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and reopened after it. It also has to precede the first use of
// Enum<Suit>().
template <>
struct EnumValues<Suit> {
    // The order matters: the drawn number is an index into this array, so moving a member changes
    // what a given seed picks.
    static constexpr std::array values = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
};

namespace {

TEST(RandomService, ElementAndEnumPickByOneIntDraw) {
    RandomService random(5);
    RandomService reference(5);
    const std::vector<std::string> names = {"a", "b", "c", "d"};
    EXPECT_EQ(random.Element(names), names[static_cast<std::size_t>(reference.Int(0, 4))]);

    constexpr std::array<Suit, 4> suits = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
    EXPECT_EQ(random.Enum(suits), suits[static_cast<std::size_t>(reference.Int(0, 4))]);
    EXPECT_EQ(random.Enum({Suit::Hearts}), Suit::Hearts);  // a list of one still takes its draw
    // Int(0, 1) can only return 0; it is called to advance the reference by the draw that the
    // single-element list used.
    reference.Int(0, 1);
    EXPECT_EQ(random.Enum<Suit>(), suits[static_cast<std::size_t>(reference.Int(0, 4))]);
    EXPECT_EQ(random.Int(), reference.Int());
}

// Mixes operations on both generators, so an operation that took a varying number of draws would
// shift all later comparisons.
TEST(RandomService, SameSeedSameSequenceAcrossEveryOperation) {
    RandomService a(2024);
    RandomService b(2024);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Int(100), b.Int(100));
        EXPECT_EQ(a.Float(-1.0f, 1.0f), b.Float(-1.0f, 1.0f));
        EXPECT_EQ(a.String(4), b.String(4));
        EXPECT_EQ(a.Vector3({0, 0, 0}, {1, 2, 3}), b.Vector3({0, 0, 0}, {1, 2, 3}));
    }
}

TEST(RandomService, CreateRandomServicesSeedsAppViewGameInThatOrder) {
    const RandomService::Triple services = RandomService::CreateRandomServices(99);
    // The seed source's draws: the engine's seed, then App, View and Game.
    RandomService app(1211180829);
    RandomService view(812209583);
    RandomService game(1837447185);
    // The tuple's order is App, Game, View, which differs from the order in which the seeds are
    // drawn. Reading it in seed order would swap View and Game.
    EXPECT_EQ(std::get<0>(services), RandomService::App);
    EXPECT_EQ(std::get<1>(services), RandomService::Game);
    EXPECT_EQ(std::get<2>(services), RandomService::View);
    EXPECT_EQ(RandomService::App->Int(), app.Int());
    EXPECT_EQ(RandomService::View->Int(), view.Int());
    EXPECT_EQ(RandomService::Game->Int(), game.Int());

    // Without a seed argument no sequence can be expected, so only the presence of a service is
    // checked.
    const RandomService::Triple fromClock = RandomService::CreateRandomServices();
    EXPECT_NE(std::get<0>(fromClock), nullptr);
    RandomService::StaticReload();
    EXPECT_EQ(RandomService::App, nullptr);
}

}  // namespace
}  // namespace corvane
