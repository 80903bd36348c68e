/*
 * Checks what a level provider does when a level is won, lost, left or started, and when. The
 * fixture sets short known delays, then steps frames by hand and looks for the entities the
 * provider leaves in the game, app and audio contexts: popups, confetti, taptic feedback and
 * sounds. Nothing here consumes those requests, so they can be counted afterwards. Most timing
 * checks look just before and just after a delay runs out.
 */
#include <functional>

#include "BoardFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "level/PrefabLevelConfig.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "model/app/AppMatcher.hpp"
#include "puzzle/CustomLevelProvider.hpp"
#include "ui/CameraView.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane::board_test {

namespace {

// Exposes the protected entity factory.
class TestProvider : public CustomLevelProvider {
public:
    using CustomLevelProvider::CreateGameEntity;
    using CustomLevelProvider::CustomLevelProvider;
};

// Supplies what the provider's requests refer to: popup and particle references, clips, delays, a
// camera view, a canvas entity and an audio source.
class LevelProviderTest : public BoardFixture {
protected:
    // The base SetUp runs first, since the contexts, catalogs and camera used below come from it.
    void SetUp() override {
        BoardFixture::SetUp();
        catalogs->Read(nlohmann::json{
            {"QorLevel",
             {{"QorLevelCompletePopupRef", "QorLevel/QorLevelCompletePopup"},
              {"QorLevelCompleteSkinPopupRef", "QorLevel/QorLevelCompleteSkinPopup"},
              {"QorLevelFailPopupRef", "QorLevel/QorLevelFailPopup"}}},
            {"Challenge",
             {{"ChallengeCompletePopupRef", "Challenge/ChallengeCompletePopup"},
              {"ChallengeFailPopupRef", "Challenge/ChallengeFailPopup"}}},
            {"Level", {{"LevelCompleteParticlesRef", "Level/LevelCompleteParticles"}}},
        });
        complete = engine::AudioClip::Create("complete", 1.0f);
        failed = engine::AudioClip::Create("failed", 1.0f);
        confetti = engine::AudioClip::Create("confetti", 1.0f);
        levelConfig = std::make_unique<PrefabLevelConfig>();
        // Confetti is due 0.3 s after a win, the win popup at 1.5 s and the fail popup 1.0 s after
        // a loss. The waits in the tests are chosen around these three figures.
        levelConfig->SetWinParticlesDelay(0.3f);
        levelConfig->SetFailAnimationDuration(1.0f);
        levelConfig->SetSounds(complete, failed, confetti);
        // The context gets a raw pointer; the fixture's levelConfig member keeps ownership and
        // must outlive its use.
        contexts->config->ReplaceLevelConfig(levelConfig.get());
        contexts->game->ReplaceLevelCompletePopupDelay(1.5f);

        cameraView = &cameraObject->AddComponent<CameraView>();
        cameraView->Camera = camera;
        engine::GameObject* canvasObject = engine::GameObject::Create("Game Canvas");
        canvasView = &canvasObject->AddComponent<StavoView>();
        // The entity flagged as game canvas carries the view that popups are expected to have as
        // their parent.
        GameEntity* canvas = contexts->game->CreateEntity();
        canvas->isGameCanvas(true);
        canvas->AddView(canvasView);
        engine::GameObject* sourceObject = engine::GameObject::Create("Game Audio");
        contexts->audio->SetGameAudioSource(&sourceObject->AddComponent<engine::AudioSource>());
        provider = std::make_unique<TestProvider>(*contexts);
    }

    void TearDown() override {
        // The provider was built on the contexts, so it is released before the base fixture tears
        // down.
        provider.reset();
        BoardFixture::TearDown();
    }

    // The 1e-9 limit keeps a rounding remainder from adding an extra frame: 0.25 s takes five
    // steps of 0.05 s. Zero or negative time runs no frame.
    void Wait(double seconds) {
        // Frames of at most 0.05 s, as a device would run them.
        for (double left = seconds; left > 1e-9; left -= 0.05) engine::FrameHost::Instance().Step(std::min(left, 0.05));
    }

    // The popups opened so far, by their asset reference.
    std::vector<engine::AssetReference*> Popups() {
        std::vector<engine::AssetReference*> popups;
        for (GameEntity* entity : contexts->game->GetGroup(GameMatcher::ModalCategory()).GetEntities()) {
            if (entity->modalCategory().Value == ModalCategory::Popup && entity->hasAssetReference()) {
                // Checked on every call, so each test that lists popups also verifies that they
                // are pooled and parented to the canvas.
                EXPECT_TRUE(entity->isPooled());
                EXPECT_EQ(entity->parent().Value, canvasView);
                popups.push_back(entity->assetReference().Value);
            }
        }
        return popups;
    }

    // The effect entities asked for (no view system runs here, so they stay as made).
    std::vector<GameEntity*> EffectEntities() const {
        // Popups carry an asset reference too; the missing modal category is what tells an effect
        // apart.
        std::vector<GameEntity*> effects;
        for (GameEntity* entity : contexts->game->GetEntities())
            if (entity->hasAssetReference() && !entity->hasModalCategory()) effects.push_back(entity);
        return effects;
    }
    int Effects() const { return static_cast<int>(EffectEntities().size()); }

    template <class TPredicate>
    int AppEntities(TPredicate predicate) {
        // The predicate sees every app entity, so it must test for a component before reading its
        // value.
        int count = 0;
        for (AppEntity* entity : contexts->app->GetEntities()) count += predicate(*entity) ? 1 : 0;
        return count;
    }

    // Sounds requested with that clip, with the volume each was given (1 without a Volume).
    std::vector<float> Sounds(engine::AudioClip* clip) {
        std::vector<float> volumes;
        for (AudioEntity* entity : contexts->audio->GetGroup(AudioMatcher::Audio()).GetEntities()) {
            if (entity->audio().AudioClip == clip)
                volumes.push_back(entity->hasVolume() ? entity->volume().Value : 1.0f);
        }
        return volumes;
    }

    // Held here so that the raw clip pointers compared in Sounds stay valid throughout a test.
    std::shared_ptr<engine::AudioClip> complete, failed, confetti;
    std::unique_ptr<PrefabLevelConfig> levelConfig;
    CameraView* cameraView = nullptr;
    StavoView* canvasView = nullptr;
    std::unique_ptr<TestProvider> provider;
};

}  // namespace

TEST_F(LevelProviderTest, AWinShowsConfettiThenThePopupAfterTheirDelays) {
    provider->OnLevelComplete(0);
    Wait(0.25);
    EXPECT_EQ(Effects(), 0);
    Wait(0.1);
    // Stops the test unless there is exactly one effect, as the next line reads element 0.
    ASSERT_EQ(Effects(), 1);
    GameEntity* effect = EffectEntities()[0];
    EXPECT_EQ(effect->assetReference().Value, &catalogs->Level.LevelCompleteParticlesRef);
    EXPECT_TRUE(effect->isPooled());
    ASSERT_TRUE(effect->hasParent());
    EXPECT_EQ(effect->parent().Value, cameraView);
    EXPECT_FALSE(effect->hasEffectPosition() || effect->hasEffectRotation() || effect->hasEffectScale() ||
                 effect->hasEffectColor());
    // The 0.3 is the volume of the confetti sound, not the particle delay that happens to have the
    // same figure.
    EXPECT_EQ(Sounds(confetti.get()), std::vector<float>{0.3f});
    EXPECT_EQ(AppEntities([](AppEntity& e) {
                  return e.hasTapticImpactFeedback() && e.tapticImpactFeedback().Value == ImpactFeedback::Medium;
              }),
              1);
    EXPECT_TRUE(Popups().empty());

    Wait(1.1);  // 1.45 s after the win
    EXPECT_TRUE(Popups().empty());
    Wait(0.1);
    EXPECT_EQ(Popups(), std::vector<engine::AssetReference*>{&catalogs->QorLevel.QorLevelCompletePopupRef});
    EXPECT_EQ(Sounds(complete.get()), std::vector<float>{1.0f});
    EXPECT_EQ(AppEntities([](AppEntity& e) {
                  return e.hasTapticNotificationFeedback() &&
                         e.tapticNotificationFeedback().Value == NotificationFeedback::Success;
              }),
              1);
    // Both flags must be down once the actions have fired, not just after a cancel.
    EXPECT_FALSE(provider->HasPendingLevelEnd());
    EXPECT_FALSE(provider->HasPendingParticles());
}

TEST_F(LevelProviderTest, ALossOpensTheFailPopupAfterItsDelay) {
    provider->OnLevelFailed(0);
    // 0.95 s is short of the 1.0 s fail delay; the next 0.1 s crosses it.
    Wait(0.95);
    EXPECT_TRUE(Popups().empty());
    Wait(0.1);
    EXPECT_EQ(Popups(), std::vector<engine::AssetReference*>{&catalogs->QorLevel.QorLevelFailPopupRef});
    EXPECT_EQ(Sounds(failed.get()), std::vector<float>{1.0f});
    EXPECT_EQ(Effects(), 0);
    // A loss gives one impact and no notification feedback, whereas a win gives both.
    EXPECT_EQ(AppEntities([](AppEntity& e) { return e.hasTapticImpactFeedback(); }), 1);
    EXPECT_EQ(AppEntities([](AppEntity& e) { return e.hasTapticNotificationFeedback(); }), 0);
}

TEST_F(LevelProviderTest, ALevelLeftBeforeItsPopupShowsNothingStale) {
    // Cleaning up and starting another level must each cancel whatever is pending.
    const std::vector<std::function<void()>> ways = {[this] { provider->CleanUp(); },
                                                     [this] { provider->OnLevelStart(1); }};
    for (const auto& leave : ways) {
        // Removes effects of an earlier pass so that they cannot count in this one.
        for (GameEntity* effect : EffectEntities()) effect->Destroy();
        provider->OnLevelComplete(0);
        provider->OnLevelFailed(0);
        // Leaves before the earliest delay of 0.3 s; the later 3 s outlast the longest, so an
        // action that was not cancelled would show.
        Wait(0.1);
        leave();
        EXPECT_FALSE(provider->HasPendingLevelEnd());
        EXPECT_FALSE(provider->HasPendingParticles());
        Wait(3.0);
        EXPECT_EQ(Effects(), 0);
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(LevelProviderTest, ASecondWinReplacesThePendingActionsSoEachShowsOnce) {
    provider->OnLevelComplete(0);
    // The second win comes while the first one's confetti is still pending. Without replacement,
    // confetti would appear at 0.3 s and 0.5 s and popups at 1.5 s and 1.7 s, doubling each count
    // below.
    Wait(0.2);
    provider->OnLevelComplete(0);
    Wait(3.0);
    EXPECT_EQ(Effects(), 1);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Sounds(complete.get()).size(), 1u);
}

TEST_F(LevelProviderTest, AChallengeEndOpensTheChallengePopupsWithoutConfetti) {
    contexts->game->ReplaceLevelType("Challenge");
    provider->OnLevelComplete(0);
    // The challenge win popup keeps the 1.5 s delay of a normal win; only the popup and the
    // confetti differ.
    Wait(1.45);
    EXPECT_TRUE(Popups().empty());
    Wait(0.1);
    EXPECT_EQ(Popups(), std::vector<engine::AssetReference*>{&catalogs->Challenge.ChallengeCompletePopupRef});
    EXPECT_EQ(Effects(), 0);
    EXPECT_EQ(Sounds(complete.get()).size(), 1u);
    EXPECT_EQ(AppEntities([](AppEntity& e) { return e.hasTapticNotificationFeedback(); }), 1);

    provider->OnLevelFailed(0);
    Wait(1.1);
    // The list also holds popups opened earlier in the test, so only the last entry is compared,
    // which relies on the newest being listed last.
    EXPECT_EQ(Popups().back(), &catalogs->Challenge.ChallengeFailPopupRef);
}

TEST_F(LevelProviderTest, CleanUpDestroysOnlyTheLevelsOwnEntitiesAndTheStartIsStamped) {
    // Only the provider's factory sets the clean-up flag; an entity made directly in the context
    // lacks it and must survive.
    GameEntity* own = provider->CreateGameEntity();
    GameEntity* plain = contexts->game->CreateEntity();
    EXPECT_TRUE(own->isCleanUpWithLevel());
    provider->CleanUp();
    EXPECT_TRUE(own->isDestroyed());
    EXPECT_FALSE(plain->isDestroyed());

    EXPECT_FALSE(contexts->game->hasLevelStartTimestamp());
    provider->OnLevelStart(0);
    ASSERT_TRUE(contexts->game->hasLevelStartTimestamp());
    // The time itself varies from run to run, so only its kind is checked.
    EXPECT_EQ(contexts->game->levelStartTimestamp().Value.Kind(), engine::DateTimeKind::Utc);
}

}  // namespace corvane::board_test
