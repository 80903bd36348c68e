/*
 * Checks what a won level opens once its win animation has ended: the skin popup, the plain
 * complete popup or the chests popup, and nothing if the level is left first. A test calls the
 * provider's level-end method, lets time pass with Run, and then looks in the contexts for the
 * entities that stand for popups and haptics. The provider keeps its own pending steps between
 * these calls, and the tests read them through its HasPending methods.
 */
#include "economy/CoinsFixture.hpp"

#include "level/LevelFixture.hpp"
#include "meta/skins/PrefabSkinConfig.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/types/SkinData.hpp"
#include "puzzle/provider/AbstractDefaultSkinLevelProvider.hpp"

namespace corvane::economy_test {
namespace {

// The least game provider over the skin-aware base: it builds nothing.
class SkinAwareProvider : public AbstractDefaultSkinLevelProvider {
public:
    using AbstractDefaultSkinLevelProvider::AbstractDefaultSkinLevelProvider;
    void Initialize() override {}
    void CreateLevel(int /*level*/) override {}
};

// The least skin that unlocks by progress. Its id is the one LockedProgressSkin puts on the
// entity, so the two have to change together.
class ProgressSkin : public SkinData {
public:
    ProgressSkin() {
        Id = "Progress.One";
        UnlockType = SkinUnlockType::Progress;
    }
    std::string Type() const override { return "Placeable"; }
};

// The level settings (the win animation lasts 1.25 s, the confetti comes at 0.5 s), skin settings with the
// progress skin popup from the 3rd level on, the puzzle as the active game and the provider under test.
class SkinLevelProvider : public CoinsFixture {
protected:
    // The base runs first because the catalogs and contexts used below come from it. The provider
    // is made last, when the settings and the active game are in place.
    void SetUp() override {
        CoinsFixture::SetUp();
        // Gives the catalogs a chests popup reference, whose address Seen later looks for.
        catalogs->Read(nlohmann::json{{"Chests", {{"ChestsPopupRef", "Chests/ChestsPopup"}}}});
        contexts->config->SetLevelConfig(&levelConfig);
        PrefabSkinConfig::Read(skinSettings, {{"MinLevelForProgressSkin", 3}});
        contexts->config->ReplaceSkinConfig(&skinSettings);
        // The popup names the tests expect begin with the name of this active game.
        AppEntity* active = contexts->app->CreateEntity();
        active->AddGame("Qor", nullptr);
        active->isActiveGame(true);
        provider = std::make_unique<SkinAwareProvider>(*contexts);
    }
    void TearDown() override {
        // The provider was built over the fixture's contexts, so it goes before the base tears
        // down.
        provider.reset();
        CoinsFixture::TearDown();
    }

    // The skin counts as locked because the unlocked flag is not set; a test unlocks it by setting
    // that flag on the returned entity.
    GameEntity& LockedProgressSkin() {
        GameEntity* entity = game().CreateEntity();
        entity->AddSkinId("Progress.One");
        entity->AddSkinData(std::make_shared<ProgressSkin>());
        entity->AddSkinUnlockType(SkinUnlockType::Progress);
        entity->AddSkinUnlockOrder(0);
        return *entity;
    }

    // What the level end opened: the popups by name and by the chests' reference, and the success haptics.
    struct Opened {
        std::vector<std::string> named;
        int chests = 0;
        int haptics = 0;
    };
    // Counts just the popup entities marked as pooled. The chests popup is recognised by the
    // address of the catalog's own reference, so an equal reference stored elsewhere would not
    // count.
    Opened Seen() {
        Opened seen;
        for (GameEntity* entity : game().GetGroup(GameMatcher::Asset()).GetEntities())
            if (entity->isPooled()) seen.named.push_back(entity->asset().Value);
        for (GameEntity* entity : game().GetGroup(GameMatcher::AssetReference()).GetEntities())
            seen.chests += entity->assetReference().Value == &catalogs->Chests.ChestsPopupRef && entity->isPooled();
        // Nothing in these tests removes the haptics entities, so their number adds up over
        // several wins in one test.
        for (AppEntity* entity : contexts->app->GetEntities())
            seen.haptics += entity->hasTapticNotificationFeedback() &&
                            entity->tapticNotificationFeedback().Value == NotificationFeedback::Success;
        return seen;
    }

    leveltest::FakeLevelConfig levelConfig;
    PrefabSkinConfig skinSettings;
    std::unique_ptr<SkinAwareProvider> provider;
};

TEST_F(SkinLevelProvider, AWinOpensTheSkinPopupOrThePlainOneByNameAfterTheWinAnimation) {
    struct Case {
        bool progressLocked;
        int level;
        const char* popup;
    };
    GameEntity* skin = nullptr;
    // With the minimum at 3, completing level 2 is already enough and level 1 is not, which fits
    // level + 1 >= 3. Level 7 is well past it, yet gets the plain popup because the skin is
    // unlocked by then.
    for (const Case c : {Case{true, 2, "Qor LevelCompleteSkinPopup"}, Case{true, 1, "Qor LevelCompletePopup"},
                         Case{false, 7, "Qor LevelCompletePopup"}}) {
        SCOPED_TRACE(c.level);
        // One skin entity serves the first two cases and is unlocked for the third.
        if (c.progressLocked && skin == nullptr) skin = &LockedProgressSkin();
        if (!c.progressLocked && skin != nullptr) skin->isSkinUnlocked(true);
        EXPECT_EQ(provider->CompletePopupName(c.level), c.popup);
        // Removes the popup of the previous case, so Seen lists this case's alone.
        for (GameEntity* entity : game().GetGroup(GameMatcher::Asset()).GetEntities()) entity->Destroy();
        provider->OnLevelComplete(c.level);
        // 1.2 s is just short of the 1.25 s animation, and the next 0.1 s crosses its end.
        Run(1.2f);
        EXPECT_TRUE(Seen().named.empty());
        Run(0.1f);
        EXPECT_EQ(Seen().named, std::vector<std::string>{c.popup});
        EXPECT_EQ(Seen().chests, 0);
    }
    // One for each of the three wins.
    EXPECT_EQ(Seen().haptics, 3);
}

// The skin is locked and level 4 is past the minimum, so without the chest the skin popup would
// open. The chest takes its place, while the haptics still come once.
TEST_F(SkinLevelProvider, ADueChestOpensTheChestsPopupInPlaceOfTheCompletePopup) {
    LockedProgressSkin();
    provider->OnLevelComplete(4);
    // The flag is read when the popup opens, after the win animation.
    game().isChestReady(true);
    Run(1.3f);
    const Opened seen = Seen();
    EXPECT_TRUE(seen.named.empty());
    EXPECT_EQ(seen.chests, 1);
    EXPECT_EQ(seen.haptics, 1);
    EXPECT_FALSE(provider->HasPendingLevelEnd());
}

// At 0.3 s neither the confetti (0.5 s) nor the popup (1.25 s) has come. CleanUp has to drop both,
// and running 2 s more proves that nothing fires late.
TEST_F(SkinLevelProvider, ALevelLeftDuringTheWinAnimationOpensNothing) {
    game().isChestReady(true);
    provider->OnLevelComplete(4);
    EXPECT_TRUE(provider->HasPendingLevelEnd());
    EXPECT_TRUE(provider->HasPendingParticles());
    Run(0.3f);
    provider->CleanUp();
    Run(2.0f);
    const Opened seen = Seen();
    EXPECT_TRUE(seen.named.empty());
    EXPECT_EQ(seen.chests, 0);
    EXPECT_EQ(seen.haptics, 0);
}

}  // namespace
}  // namespace corvane::economy_test
