/*
 * Checks equality, hashing and ordering of named enumeration values. Two classes share the name
 * "Coins", which separates comparisons that look at the name alone from those that also look at
 * the run-time class. The ordering test then runs through every pair of values to show that
 * less-than and equality never contradict each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/types/Enumeration.hpp"
#include "model/types/FlyingParticleType.hpp"

namespace corvane {
namespace {

// Another enumeration class whose values can carry the same names as flying-particle kinds.
class OtherKind : public Enumeration {
public:
    explicit OtherKind(std::string name) : Enumeration(std::move(name)) {}
};

TEST(EnumerationTest, TypedEqualityComparesNamesAndGeneralEqualityTheClassToo) {
    const FlyingParticleType coins("Coins");
    const FlyingParticleType sameName("Coins");
    const FlyingParticleType gems("Gems");
    const OtherKind otherCoins("Coins");

    EXPECT_TRUE(coins.Equals(&coins));
    EXPECT_TRUE(coins.Equals(&sameName));
    EXPECT_TRUE(coins.Equals(&otherCoins)) << "typed: equal names, whatever the classes";
    EXPECT_FALSE(coins.Equals(&gems));
    EXPECT_FALSE(coins.Equals(nullptr));

    EXPECT_TRUE(coins.EqualsObject(&sameName));
    EXPECT_FALSE(coins.EqualsObject(&otherCoins)) << "general: the run-time classes differ";
    EXPECT_FALSE(coins.EqualsObject(nullptr));
    EXPECT_TRUE(coins == sameName);
    EXPECT_FALSE(coins == otherCoins);
    // Equal hashes for values that compare unequal are allowed; what must hold is that equal
    // values hash alike.
    EXPECT_EQ(coins.GetHashCode(), otherCoins.GetHashCode());
}

TEST(EnumerationTest, OrderAgreesWithEquality) {
    const FlyingParticleType coins("Coins");
    const FlyingParticleType coinsAgain("Coins");
    const FlyingParticleType gems("Gems");
    const OtherKind otherCoins("Coins");
    const OtherKind otherAbc("Abc");
    // The list mixes an equal pair, different names within a class, and equal names across
    // classes.
    const std::vector<const Enumeration*> values = {&coins, &coinsAgain, &gems, &otherCoins, &otherAbc};
    for (const Enumeration* a : values) {
        for (const Enumeration* b : values) {
            SCOPED_TRACE(a->ToString() + " / " + b->ToString());
            // Neither value being less must mean the same as being equal, otherwise an ordered
            // container would merge distinct values or keep duplicates.
            const bool equivalent = !(*a < *b) && !(*b < *a);
            EXPECT_EQ(equivalent, *a == *b);
            EXPECT_FALSE(*a < *b && *b < *a);
        }
    }
    // Within one class the names decide.
    EXPECT_TRUE(coins < gems);
    EXPECT_FALSE(gems < coins);
    // Classes first: the order between classes holds whatever the names.
    EXPECT_EQ(otherAbc < coins, otherCoins < gems);
}

}  // namespace
}  // namespace corvane
