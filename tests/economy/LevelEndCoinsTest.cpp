/*
 * Tests the coins paid at the end of a level, from the draw to the wallet. Completing a level
 * makes the draw system store an amount on the game; the reward block takes it over in Setup() and
 * pays it once, either as the base when the block is closed or multiplied when the offer is
 * rewarded. Most cases go through Complete() and Close(), then read the balance and the recorded
 * receipts. The draw, the settings check and the place of the draw system in the feature tree are
 * tested without the fixture.
 */
#include "economy/CoinsFixture.hpp"

#include <set>

#include "engine/ui/Image.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"

#include "level/InitializeLevelProviderSystem.hpp"
#include "level/LevelFeature.hpp"
#include "level/currency/BonusCurrencyView.hpp"
#include "level/currency/LevelCompleteCurrencySystem.hpp"
#include "level/currency/LevelCurrencyFeature.hpp"
#include "meta/currency/PrefabLevelCurrencyConfig.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane::economy_test {
namespace {

// The level-end settings (10 to 20 coins, a triple offer on the 3rd completed level and every 2nd after it),
// the drawing system beside the currency feature, and a reward block on the game canvas.
class LevelEndCoins : public CoinsFixture {
protected:
    void SetUp() override {
        CoinsFixture::SetUp();
        levelSettings = std::make_unique<PrefabLevelCurrencyConfig>();
        PrefabLevelCurrencyConfig::Read(*levelSettings, {{"CurrencyFromLevelCompleteMin", 10},
                                                         {"CurrencyFromLevelCompleteMax", 20},
                                                         {"CurrencyMultiplier", 3},
                                                         {"CurrencyMultiplierLevelStart", 3},
                                                         {"CurrencyMultiplierLevelInterval", 2}});
        // Put in place before Start(), so the settings are already there when the systems first
        // run.
        contexts->config->ReplaceLevelCurrencyConfig(levelSettings.get());
        // The level numbers are read per game: the puzzle is the active one.
        AppEntity* active = contexts->app->CreateEntity();
        active->AddGame("Qor", nullptr);
        active->isActiveGame(true);
        Start(std::make_shared<LevelCompleteCurrencySystem>(*contexts));
        // This number reaches the receipts as "lvl_6". It is independent of the completed count
        // that Complete() sets, which decides the drawn amount and the offer.
        game().ReplaceCurrentLevel(6);
    }

    // Completes a level after `completed` others and shows a fresh block for it.
    BonusCurrencyView& Complete(int completed, bool failed = false) {
        // The count has to be set before the flag and the frame, because the draw is computed from
        // it. The frame in turn has to pass before the block is built, or Setup() would find no
        // amount.
        game().ReplaceCompletedLevels(completed);
        if (failed)
            game().isLevelFailed(true);
        else
            game().isLevelComplete(true);
        Frame();
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Reward");
        object->transform().SetParent(&canvasObject->transform(), false);
        BonusCurrencyView& block = BonusCurrencyView::Build(*object);
        block.Setup(*contexts);
        block.ShowAnimation();
        return block;
    }
    // Deactivating the object is what closing means to the block: the base is paid from there,
    // without a further frame.
    static void Close(BonusCurrencyView& block) { block.gameObject().SetActive(false); }

    // The pointers lead into proxy->events, so fetch the list again after more events are recorded
    // instead of keeping an old one. The loop takes each event by reference, as the address of a
    // copy would not last.
    std::vector<const RecordingProxy::Event*> Receipts() const {
        std::vector<const RecordingProxy::Event*> found;
        for (const auto& event : proxy->events)
            if (event.name == "currency_receive") found.push_back(&event);
        return found;
    }

    // Owned here, while the config holds only the raw pointer given to it in SetUp(), so it must
    // stay alive as long as the systems can read the settings.
    std::unique_ptr<PrefabLevelCurrencyConfig> levelSettings;
};

// The same count must always give the same amount. That lets other tests work out the expected
// value by calling Draw() again instead of reading it from the game.
TEST(LevelEndDraw, OneCompletedCountGivesOneAmountWithinTheBounds) {
    std::set<int> seen;
    for (int completed = 0; completed < 200; ++completed) {
        const int amount = LevelCompleteCurrencySystem::Draw(completed, 10, 20);
        EXPECT_GE(amount, 10);
        EXPECT_LE(amount, 20);
        EXPECT_EQ(LevelCompleteCurrencySystem::Draw(completed, 10, 20), amount);
        seen.insert(amount);
    }
    // From 10 to 20 there are 11 whole numbers. As every amount was already checked against the
    // bounds, 11 different ones mean that each value came up, 10 and 20 included.
    EXPECT_EQ(seen.size(), 11u);  // both bounds are drawn
    // Equal bounds leave a range of one value, which must work and give that value.
    EXPECT_EQ(LevelCompleteCurrencySystem::Draw(5, 15, 15), 15);
}

TEST(LevelEndSettings, AMinimumAboveTheMaximumIsRefusedNamingTheMember) {
    PrefabLevelCurrencyConfig config;
    try {
        PrefabLevelCurrencyConfig::Read(config,
                                        {{"CurrencyFromLevelCompleteMin", 30}, {"CurrencyFromLevelCompleteMax", 20}});
        // Reached only if Read() did not throw, so accepting the reversed bounds fails the test.
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("CurrencyFromLevelCompleteMin"), std::string::npos) << error.what();
    }
}

TEST_F(LevelEndCoins, TheAmountIsDrawnOnCompletionAndGoesWithIt) {
    Complete(4);
    ASSERT_TRUE(game().hasLevelEndCurrency());
    EXPECT_EQ(game().levelEndCurrency().Value, LevelCompleteCurrencySystem::Draw(4, 10, 20));
    // Taking the flag back removes the amount on the next frame, so it cannot be carried over to a
    // later level.
    game().isLevelComplete(false);
    Frame();
    EXPECT_FALSE(game().hasLevelEndCurrency());
}

TEST_F(LevelEndCoins, TheOfferComesOnTheThirdCompletedLevelAndEverySecondAfter) {
    std::vector<int> offers;
    for (int completed = 0; completed <= 8; ++completed) {
        BonusCurrencyView& block = Complete(completed);
        // The count is of levels finished before this one, so 2 stands for the third level.
        // Starting at 3 with an interval of 2, levels 3, 5, 7 and 9 have the offer, which are the
        // counts 2, 4, 6 and 8.
        if (block.ShowsBonus()) offers.push_back(completed);
        game().isLevelComplete(false);
        Frame();
    }
    EXPECT_EQ(offers, (std::vector<int>{2, 4, 6, 8}));
}

TEST_F(LevelEndCoins, ClosingWithoutTheOfferPaysTheBaseOnceWithoutAFlight) {
    // Three levels before this one make it the fourth, which has no offer.
    BonusCurrencyView& block = Complete(3);
    const int base = game().levelEndCurrency().Value;
    EXPECT_FALSE(block.ShowsBonus());
    EXPECT_EQ(block._bonusCurrency.Get(block.gameObject())->Text(), "+" + std::to_string(base));
    EXPECT_EQ(Balance(), 0);
    Close(block);
    EXPECT_EQ(Balance(), base);
    // Only the execute half of a frame is run, so a flight request would still be there to be
    // seen. The base is credited without a position and therefore asks for none.
    root->Execute();
    EXPECT_TRUE(Requests().empty());
    root->Cleanup();
    block.gameObject().SetActive(true);
    Close(block);  // closing again without a new showing pays nothing
    EXPECT_EQ(Balance(), base);
    const auto receipts = Receipts();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]->parameters[0].StringValue(), "level_end");
    EXPECT_EQ(receipts[0]->parameters[1].LongValue(), base);
    // The balance in the receipt is the one after the payment. The wallet was empty, so amount and
    // balance are the same number.
    EXPECT_EQ(receipts[0]->parameters[2].LongValue(), base);
    EXPECT_EQ(receipts[0]->parameters[3].StringValue(), "lvl_6");
}

TEST_F(LevelEndCoins, ATakenOfferPaysTheMultipliedAmountOnceWithCoinsFromTheButton) {
    BonusCurrencyView& block = Complete(4);
    const int base = game().levelEndCurrency().Value;
    ASSERT_TRUE(block.ShowsBonus());
    ASSERT_NE(block.OfferButton(), nullptr);
    EXPECT_EQ(block._bonusCurrencyWithRewarded.Get(block.gameObject())->Text(), std::to_string(3 * base));
    // Stands in for the reward at the end of the video. With a base of 14 it would pay 42 in place
    // of the 14, not in addition to it.
    block.GetBonusCurrency();
    EXPECT_EQ(Balance(), 3 * base);
    EXPECT_EQ(block.OfferButton(), nullptr);
    const auto collects = Collects();
    ASSERT_EQ(collects.size(), 1u);
    // The screen source is what makes the coins fly; the base paid on closing has none.
    EXPECT_TRUE(collects[0]->hasCurrencySourceScreen());
    // Neither a repeated reward nor the closing may pay again. The total stays at three times the
    // base, where an extra base would make it four.
    block.GetBonusCurrency();  // a second reward of the same showing
    Close(block);
    EXPECT_EQ(Balance(), 3 * base);
    ASSERT_EQ(Receipts().size(), 1u);
    EXPECT_EQ(Receipts()[0]->parameters[1].LongValue(), 3 * base);
}

TEST_F(LevelEndCoins, AVideoThatFailsLeavesTheOfferAndOneThatRewardsAfterClosingPaysNothingMore) {
    BonusCurrencyView& block = Complete(2);
    const int base = game().levelEndCurrency().Value;
    UiButton* button = block.OfferButton();
    ASSERT_NE(button, nullptr);
    // No ad service runs here: the video fails, the button can be pressed again and nothing is paid.
    button->InvokeButtonClick();
    Frame();
    EXPECT_EQ(block.OfferButton(), button);
    EXPECT_EQ(Balance(), 0);
    // An offer that was shown but not taken does not cost the player the base, which is paid on
    // closing as usual.
    Close(block);
    EXPECT_EQ(Balance(), base);
    block.GetBonusCurrency();  // the reward of a video still running when the popup closed
    EXPECT_EQ(Balance(), base);
}

TEST_F(LevelEndCoins, AFailedLevelPaysNothingAndReportsAReceiptOfZero) {
    // The count of 4 would bring an offer on a completed level, so its absence here comes from the
    // failure alone.
    BonusCurrencyView& block = Complete(4, true);
    EXPECT_FALSE(block.ShowsBonus());
    EXPECT_EQ(block.Currency(), 0);
    EXPECT_FALSE(block._label.Get(block.gameObject())->gameObject().activeSelf());
    Close(block);
    EXPECT_EQ(Balance(), 0);
    // The receipt is sent even though nothing is paid, so a failed level still shows up in
    // tracking with an amount of 0.
    ASSERT_EQ(Receipts().size(), 1u);
    EXPECT_EQ(Receipts()[0]->parameters[1].LongValue(), 0);
}

TEST_F(LevelEndCoins, ABlockWithoutADrawnAmountOffersNothingRatherThanAnOldAmount) {
    BonusCurrencyView& block = Complete(3);
    const int base = game().levelEndCurrency().Value;
    Close(block);
    EXPECT_EQ(Balance(), base);
    // The same (pooled) block shown again for a completion without an amount.
    game().RemoveLevelEndCurrency();
    block.gameObject().SetActive(true);
    // Setup() must replace the amount left from the first showing with 0 when the game has none.
    // Otherwise the next closing would pay the old base a second time.
    block.Setup(*contexts);
    EXPECT_EQ(block.Currency(), 0);
    Close(block);
    EXPECT_EQ(Balance(), base);
}

TEST(LevelEndTree, TheDrawRunsRightAfterTheLevelProvidersInitialisation) {
    engine::StaticReset::RunAll();
    Contexts& contexts = Contexts::sharedInstance();
    auto tree = std::make_shared<Feature>();
    auto level = std::make_shared<LevelFeature>(contexts);
    // Added ahead of the level feature, yet its system is expected inside that feature's list. The
    // place comes from CommitChanges(), not from the order of the Add() calls.
    tree->Add(std::make_shared<LevelCurrencyFeature>(contexts));
    tree->Add(level);
    tree->CommitChanges();
    std::vector<std::string> names;
    for (const auto& system : level->AllSystems()) names.emplace_back(system->SystemName());
    const auto at = std::find(names.begin(), names.end(), "LevelCompleteCurrencySystem");
    ASSERT_NE(at, names.end());
    // The neighbours are read through at - 1 and at + 1, so both ends of the list have to be ruled
    // out first.
    ASSERT_NE(at, names.begin());
    EXPECT_EQ(*(at - 1), "InitializeLevelProviderSystem");
    ASSERT_NE(at + 1, names.end());
    EXPECT_EQ(*(at + 1), "LevelHintFeature");
    // The features were built on these contexts, so they are released before the shared instance
    // is reset.
    tree.reset();
    level.reset();
    Contexts::ResetSharedInstance();
    engine::StaticReset::RunAll();
}

}  // namespace
}  // namespace corvane::economy_test
