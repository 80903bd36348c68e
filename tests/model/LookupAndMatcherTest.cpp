/*
 * Pins the numeric side of the component model: the index of chosen components, the number of
 * components in each context, and the name and type tables that those indices subscript. The
 * matcher tests then check that a matcher carries the same indices and that a context finds its
 * groups by them. The lookup tests read static tables and need no fixture, while the matcher test
 * needs fresh contexts because it asks the game context for groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ModelTestSupport.hpp"
#include "model/app/AppComponentsLookup.hpp"
#include "model/audio/AudioComponentsLookup.hpp"
#include "model/config/ConfigComponentsLookup.hpp"
#include "model/config/ConfigComponents.hpp"
#include "model/game/GameComponents.hpp"
#include "model/game/GameComponentsLookup.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateComponentsLookup.hpp"
#include "model/input/InputComponentsLookup.hpp"

namespace corvane {
namespace {

TEST(ComponentsLookup, FixedIndicesAndCountsOfEveryContext) {
    EXPECT_EQ(GameComponentsLookup::Destroyed, 99);
    EXPECT_EQ(GameComponentsLookup::Camera, 53);
    EXPECT_EQ(GameComponentsLookup::WebViewPopupUrl, 300);
    EXPECT_EQ(GameComponentsLookup::VandrelOccupation, 83);
    EXPECT_EQ(GameComponentsLookup::QorBonusLevelIndex, 252);
    // Indices start at 0, so 301 components end at index 300, the WebViewPopupUrl checked above.
    EXPECT_EQ(GameComponentsLookup::TotalComponents, 301);
    EXPECT_EQ(AppComponentsLookup::TotalComponents, 68);
    EXPECT_EQ(GameStateComponentsLookup::TotalComponents, 25);
    EXPECT_EQ(InputComponentsLookup::TotalComponents, 5);
    EXPECT_EQ(AudioComponentsLookup::TotalComponents, 26);
    EXPECT_EQ(ConfigComponentsLookup::TotalComponents, 24);
    EXPECT_EQ(ConfigComponentsLookup::QorConfig, 20);
    EXPECT_EQ(ConfigComponentsLookup::ThemeConfig, 22);
}

TEST(ComponentsLookup, NamesAndTypesFollowTheIndices) {
    EXPECT_EQ(GameComponentsLookup::componentNames[GameComponentsLookup::Camera], "Camera");
    EXPECT_EQ(GameComponentsLookup::componentNames[0], "AnyChallengeRemainingMovesAndTimeListener");
    EXPECT_EQ(GameComponentsLookup::componentNames[300], "WebViewPopupUrl");
    EXPECT_EQ(*GameComponentsLookup::componentTypes[GameComponentsLookup::Camera], typeid(CameraComponent));
    // A type name can't be worked out from its index name: this one sits in the Qor namespace, the
    // next carries Qor as a prefix, and CurrentLevelMetaData has no Component suffix.
    EXPECT_EQ(*GameComponentsLookup::componentTypes[GameComponentsLookup::QorOccupation],
              typeid(Qor::OccupationComponent));
    EXPECT_EQ(*GameComponentsLookup::componentTypes[GameComponentsLookup::QorAnyWonListener],
              typeid(QorAnyWonListenerComponent));
    EXPECT_EQ(*GameComponentsLookup::componentTypes[GameComponentsLookup::CurrentLevelMetaData],
              typeid(CurrentLevelMetaData));
    EXPECT_EQ(ConfigComponentsLookup::componentNames[ConfigComponentsLookup::QorConfig], "QorConfig");
    // The table holds pointers that are dereferenced to compare types, so no slot may be null; the
    // streamed index tells which one is.
    for (std::size_t i = 0; i < GameComponentsLookup::componentTypes.size(); ++i) {
        EXPECT_NE(GameComponentsLookup::componentTypes[i], nullptr) << i;
    }
}

class MatcherTest : public test::ModelTest {};

TEST_F(MatcherTest, CachedAndNamed) {
    // Must stay a reference, since a copy would have its own address and fail the next check.
    const ecs::Matcher& view = GameMatcher::View();
    EXPECT_EQ(&view, &GameMatcher::View());
    EXPECT_EQ(view.allOfIndices(), std::vector<int>{GameComponentsLookup::View});
    EXPECT_NE(view.ToString().find("View"), std::string::npos);
    // The same matcher gives the same group of a context.
    EXPECT_EQ(&game().GetGroup(GameMatcher::View()),
              &game().GetGroup(GameMatcher::AllOf({GameComponentsLookup::View})));
    ecs::Matcher both = GameMatcher::AllOf({GameMatcher::View(), GameMatcher::Camera()});
    // View is passed first but Camera is expected first, so the merged indices don't keep argument
    // order.
    EXPECT_EQ(both.allOfIndices(), (std::vector<int>{GameComponentsLookup::Camera, GameComponentsLookup::View}));
    ecs::Matcher either = GameMatcher::AnyOf({GameComponentsLookup::AssetReference, GameComponentsLookup::AssetString});
    EXPECT_EQ(either.anyOfIndices().size(), 2u);
}

}  // namespace
}  // namespace corvane
