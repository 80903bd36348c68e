#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/StaticReset.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"

namespace sdk {
// Readable failures: the class, the method and the arguments.
inline void PrintTo(const BridgeCall& call, std::ostream* out) {
    *out << call.className << '.' << call.method << '(';
    // GoogleTest finds PrintTo through the argument's namespace, so it has to stay in sdk. A space
    // follows each argument: vibrate with -1 prints as "vibrate(-1 )".
    for (const BridgeValue& argument : call.arguments)
        std::visit(
            [out](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                // The constexpr branches are chosen per alternative, so the plain stream output
                // below is not compiled for BridgeNull or BridgeError. The decay is needed because
                // decltype(value) is a const reference.
                if constexpr (std::is_same_v<V, BridgeNull>)
                    *out << "null ";
                else if constexpr (std::is_same_v<V, BridgeError>)
                    *out << "throw(" << value.message << ") ";
                else
                    *out << value << ' ';
            },
            argument);
    *out << ')';
}
}  // namespace sdk

namespace {

class RuntimeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::StaticReset::RunAll(); }
    void TearDown() override { engine::StaticReset::RunAll(); }
};

TEST_F(RuntimeBridgeTest, RecordsEveryCallInOrderWithItsArguments) {
    const sdk::RuntimeBridgeClass plugin("com.example.Plugin");
    const sdk::RuntimeBridgeClass other("com.example.Other");
    plugin.CallStatic("init");
    // The arguments are spelled with their exact types because variants compare equal only when
    // both the alternative and the value match.
    other.CallStatic("open", {std::string("https://example.com"), std::int64_t{3}});
    plugin.CallStatic("vibrate", {std::int64_t{-1}});

    const std::vector<sdk::BridgeCall> expected = {
        {"com.example.Plugin", "init", {}},
        {"com.example.Other", "open", {std::string("https://example.com"), std::int64_t{3}}},
        {"com.example.Plugin", "vibrate", {std::int64_t{-1}}},
    };
    // Calls to the two classes are interleaved, so this checks the order across classes; CallsOf
    // then has to match class and method together.
    EXPECT_EQ(sdk::RuntimeBridge::Calls(), expected);
    EXPECT_EQ(sdk::RuntimeBridge::CallsOf("com.example.Plugin", "vibrate"),
              (std::vector<sdk::BridgeCall>{expected[2]}));

    sdk::RuntimeBridge::ClearRecords();
    EXPECT_TRUE(sdk::RuntimeBridge::Calls().empty());
}

TEST_F(RuntimeBridgeTest, AnswersAreThoseSetForTheClassAndMethodElseTheDefaultOfTheAskedKind) {
    const sdk::RuntimeBridgeClass store("com.example.Store");
    EXPECT_EQ(store.CallStaticInt64("version"), 0);
    EXPECT_EQ(store.CallStaticString("locale"), "");

    sdk::RuntimeBridge::SetAnswer("com.example.Store", "version", std::int64_t{42});
    sdk::RuntimeBridge::SetAnswer("com.example.Store", "locale", std::string("de-DE"));
    EXPECT_EQ(store.CallStaticInt64("version"), 42);
    EXPECT_EQ(store.CallStaticString("locale"), "de-DE");
    // Another class or method, or an answer of another kind, gives the default.
    EXPECT_EQ(sdk::RuntimeBridgeClass("com.example.Other").CallStaticInt64("version"), 0);
    // The answer for "version" is an integer, so asking for a string gives "" and not "42".
    EXPECT_EQ(store.CallStaticString("version"), "");
    EXPECT_EQ(store.CallStaticInt64("locale"), 0);
    // Two calls before the answers were set, two after and three mismatched ones: a call that
    // falls back to the default is recorded too.
    EXPECT_EQ(sdk::RuntimeBridge::Calls().size(), 7u);

    // The reset drops answers as well as records. The handle made earlier stays usable and gets 0
    // again instead of 42.
    engine::StaticReset::RunAll();
    EXPECT_TRUE(sdk::RuntimeBridge::Calls().empty());
    EXPECT_EQ(store.CallStaticInt64("version"), 0);
}

TEST_F(RuntimeBridgeTest, RecordStaysBoundedAndKeepsTheNewestCalls) {
    const sdk::RuntimeBridgeClass plugin("com.example.Plugin");
    // Ten calls beyond the limit, numbered from 0, so that the oldest have to be dropped.
    const auto total = static_cast<std::int64_t>(sdk::RuntimeBridge::recordLimit) + 10;
    for (std::int64_t i = 0; i < total; ++i) plugin.CallStatic("vibrate", {i});
    const std::vector<sdk::BridgeCall> calls = sdk::RuntimeBridge::Calls();
    // An upper bound rather than equality, which leaves the record free to drop several old calls
    // at a time.
    EXPECT_LE(calls.size(), sdk::RuntimeBridge::recordLimit);
    ASSERT_FALSE(calls.empty());
    // The last argument sent was total - 1; finding it at the back shows that old calls are
    // dropped and not new ones.
    EXPECT_EQ(std::get<std::int64_t>(calls.back().arguments[0]), total - 1);
}

}  // namespace
