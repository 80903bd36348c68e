/*
 * Checks how A/B test tracking turns remote values with the "tavrine_exp_" prefix into start
 * events, end events and properties. A test writes a source, lets Run fetch it and update the
 * tracking, and then compares what reached the proxy. The running tests are stored in the
 * preferences, so each run is measured against what the run before it stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "remoteconfig/RemoteConfigFixture.hpp"

namespace corvane::testsupport {
namespace {

class AbTests : public RemoteConfigFixture {
protected:
    // Joins the first two parameters, as in "colors=blue", and keeps the sending order, so
    // comparisons also fix that starts come before ends. Run clears the proxy, so only the latest
    // run is seen.
    std::vector<std::pair<std::string, std::string>> AbEvents() const {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& event : proxy->events)
            if (event.name == "ab_test_start" || event.name == "ab_test_end")
                found.emplace_back(event.name,
                                   event.parameters[0].StringValue() + "=" + event.parameters[1].StringValue());
        return found;
    }
    std::string Property(const std::string& name) const {
        // The marker tells a property that was never sent from one sent as empty text. If a name
        // was sent twice, the later value wins.
        std::string value = "<unset>";
        for (const auto& [key, v] : proxy->properties)
            if (key == name) value = v;
        return value;
    }
};

TEST_F(AbTests, StartsAndEndsAreSentOnceAndAGroupChangeIsSilent) {
    WriteSource(R"({"tavrine_exp_colors": "blue", "tavrine_exp_speed": "fast", "tavrine_exp_none": ""})");
    ASSERT_TRUE(Run());
    EXPECT_EQ(AbEvents(), (std::vector<std::pair<std::string, std::string>>{{"ab_test_start", "colors=blue"},
                                                                            {"ab_test_start", "speed=fast"}}));
    EXPECT_EQ(Property("tavrine_exp_colors"), "blue");
    // An experiment with an empty value does not count as running: it gets neither an event nor a
    // property.
    EXPECT_EQ(Property("tavrine_exp_none"), "<unset>");

    // colors switches group (silence), speed ends (with its stored group), a new one starts.
    WriteSource(R"({"tavrine_exp_colors": "red", "tavrine_exp_speed": "", "tavrine_exp_size": "big"})");
    ASSERT_TRUE(Run());
    EXPECT_EQ(AbEvents(), (std::vector<std::pair<std::string, std::string>>{{"ab_test_start", "size=big"},
                                                                            {"ab_test_end", "speed=fast"}}));
    // Ending a test sends its property as empty text, while the group change of colors sends no
    // property at all.
    EXPECT_EQ(Property("tavrine_exp_speed"), "");
    EXPECT_EQ(Property("tavrine_exp_colors"), "<unset>");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(AbEvents().empty());
}

TEST_F(AbTests, ARepeatedIdKeepsTheFirstAndUnreadableStoredTestsAreKeptAside) {
    // Both keys reduce to the id "a", because a repeated prefix is stripped too, and the first
    // group, "one", stays.
    const auto running = RemoteConfigAbTestTracking::GetRemoteAbTests(
        {{"tavrine_exp_a", sdk::ConfigValue("one", sdk::ValueSource::RemoteValue)},
         {"tavrine_exp_tavrine_exp_a", sdk::ConfigValue("two", sdk::ValueSource::RemoteValue)}});
    EXPECT_EQ(running, (RemoteConfigAbTestTracking::Experiments{{"a", "one"}}));

    // Stored text that cannot be parsed counts as no stored tests, so colors starts as new and the
    // old text moves to the ".unreadable" key.
    engine::PlayerPrefsStore::Instance().SetString(RemoteConfigAbTestTracking::TrackedAbTestsPrefKey, "{broken");
    WriteSource(R"({"tavrine_exp_colors": "blue"})");
    ASSERT_TRUE(Run());
    EXPECT_EQ(AbEvents().size(), 1u);
    auto& store = engine::PlayerPrefsStore::Instance();
    EXPECT_EQ(store.GetString(std::string(RemoteConfigAbTestTracking::TrackedAbTestsPrefKey) + ".unreadable"),
              "{broken");
    EXPECT_EQ(store.GetString(RemoteConfigAbTestTracking::TrackedAbTestsPrefKey), R"({"colors":"blue"})");
}

}  // namespace
}  // namespace corvane::testsupport
