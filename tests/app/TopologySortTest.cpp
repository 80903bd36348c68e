/*
 * Checks the order that TopologySort::GetOrder returns and the exception it raises on a cycle. Two
 * tables of named cases feed parameterised tests: one compares the whole resulting list, the other
 * the message and the repeated item of the exception. Both describe dependencies as a map from an
 * item to the items it needs, which From turns into a selector. A separate test covers int items,
 * a selector that returns its list by value, and a null selector.
 */
#include "app/systems/TopologySort.hpp"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Graph = std::map<std::string, std::vector<std::string>>;

// Dependencies looked up in a map; items without an entry answer null.
auto From(const Graph& graph) {
    // The lambda refers to the map and hands out pointers into it, so the graph has to outlive the
    // sort. Here it belongs to the test parameter.
    return [&graph](const std::string& item) -> const std::vector<std::string>* {
        auto it = graph.find(item);
        return it == graph.end() ? nullptr : &it->second;
    };
}

struct OrderCase {
    // Becomes the suffix of the generated test name, so it has to be unique in its table and
    // alphanumeric.
    const char* name;
    std::vector<std::string> items;
    Graph graph;
    // With false, an outside item is missing from the result but still passes its order on: A
    // needs X and X needs B, so {A, B} comes back as B, A.
    bool includeDependencies;
    std::vector<std::string> expected;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class TopologyOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TopologyOrder, PutsDependenciesFirstAndKeepsInputOrderOtherwise) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(TopologySort::GetOrder(c.items, From(c.graph), c.includeDependencies), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopologyOrder,
    ::testing::Values(
        OrderCase{"NoDependencies", {"A", "B", "C"}, {}, true, {"A", "B", "C"}}, OrderCase{"Empty", {}, {}, true, {}},
        OrderCase{"LaterItemFirst", {"A", "B", "C"}, {{"A", {"C"}}}, true, {"C", "A", "B"}},
        OrderCase{"ChainReversed", {"A", "B", "C"}, {{"A", {"B"}}, {"B", {"C"}}}, true, {"C", "B", "A"}},
        // Dependencies are visited in the order the selector gives them.
        OrderCase{"DependencyOrder", {"A", "B", "C"}, {{"A", {"C", "B"}}}, true, {"C", "B", "A"}},
        OrderCase{"SharedDependencyOnce", {"A", "B", "C"}, {{"A", {"C"}}, {"B", {"C"}}}, true, {"C", "A", "B"}},
        OrderCase{"AlreadyOrdered", {"A", "B", "C"}, {{"C", {"A"}}, {"B", {"A"}}}, true, {"A", "B", "C"}},
        // A dependency outside the collection is ordered in when asked for, left out otherwise.
        OrderCase{"OutsideIncluded", {"A", "B"}, {{"B", {"X"}}, {"X", {"A"}}}, true, {"A", "X", "B"}},
        OrderCase{"OutsideExcluded", {"A", "B"}, {{"A", {"X"}}, {"X", {"B"}}}, false, {"B", "A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TopologySort, AcceptsListAnswersAndNoSelector) {
    const std::vector<int> items{1, 2, 3};
    // Only item 1 has a dependency, so 3 moves ahead of it and 2 keeps its place.
    auto byValue = [](int item) { return item == 1 ? std::vector<int>{3} : std::vector<int>{}; };
    EXPECT_EQ(TopologySort::GetOrder(items, byValue, true), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(TopologySort::GetOrder(items, nullptr, true), items);
}

struct CycleCase {
    const char* name;
    std::vector<std::string> items;
    Graph graph;
    // Exact text, white space included. The stack is listed from the newest visit to the oldest:
    // visits C, A, B, A read A, B, A, C.
    std::string message;
};

void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

class TopologyCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(TopologyCycle, RaisesWithTheVisitingStack) {
    const CycleCase& c = GetParam();
    try {
        TopologySort::GetOrder(c.items, From(c.graph), true);
        // Reached only when no exception came. FAIL also returns from the test.
        FAIL() << "no recursion error";
    } catch (const RecursiveDependencyException<std::string>& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
        EXPECT_EQ(error.Item(), "A");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopologyCycle,
    ::testing::Values(
        CycleCase{"Self",
                  {"A"},
                  {{"A", {"A"}}},
                  "Dependency Recursion found: A \n\nStack:\nA <<< \n \xE2\x86\xB3 A <<<"},
        CycleCase{"Pair",
                  {"A", "B"},
                  {{"A", {"B"}}, {"B", {"A"}}},
                  "Dependency Recursion found: A \n\nStack:\nA <<< \n \xE2\x86\xB3 B\n  \xE2\x86\xB3 A <<<"},
        // Items below the repeated one on the stack are listed too, one more space each.
        CycleCase{"BelowTheCycle",
                  {"C"},
                  {{"C", {"A"}}, {"A", {"B"}}, {"B", {"A"}}},
                  "Dependency Recursion found: A \n\nStack:\nA <<< \n \xE2\x86\xB3 B\n  \xE2\x86\xB3 A <<<"
                  "\n   \xE2\x86\xB3 C"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane
