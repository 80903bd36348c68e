/*
 * Drives the two emoji behaviours directly, without the view systems. An emoji object is built by
 * hand and given its fields while inactive; activating it picks a sprite or starts the animation,
 * and deactivating it ends the run so that it can be shown again. The tests step the frame host by
 * fixed amounts and compare the image's transform with values worked out from the durations they
 * set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "services/random/RandomService.hpp"
#include "ui/effects/FailEmojiView.hpp"
#include "ui/effects/SuccessEmojiView.hpp"

namespace corvane::effects_test {
namespace {

class EmojiViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset runs first, so that the host, the console setting and the random services are
        // set up on cleared state.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::Console::SetEcho(false);
        // A fixed seed repeats the same draws in each run, so the check for more than one emoji
        // cannot fail by chance.
        RandomService::CreateRandomServices(7);
        // The textures are 16, 24 and 32 pixels square; the different sizes let the native size
        // check notice a size kept from another emoji.
        for (int i = 0; i < 3; ++i)
            emojis.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(16 + 8 * i, 16 + 8 * i)));
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
    }
    // An inactive emoji object with its image, ready for its behaviour.
    template <class T>
    T& Emoji() {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Emoji");
        // The object goes inactive before the view is added, so that activation later finds the
        // image, the sprites and the durations already set.
        root->SetActive(false);
        engine::GameObject* image = engine::GameObject::CreateWith<engine::RectTransform>("Image");
        image->transform().SetParent(&root->transform(), false);
        image->AddComponent<engine::Image>();
        auto& view = root->AddComponent<T>();
        view._image = &image->AddComponent<UiImage>();
        view._emojis = emojis;
        // In and out together make a squeeze of 0.2 s, the figure on which the waits in the tests
        // are built.
        view._squeezeInDuration = 0.1f;
        view._squeezeOutDuration = 0.1f;
        return view;
    }
    static void Wait(float seconds) {
        for (float left = seconds; left > 1e-4f; left -= 0.05f)
            engine::FrameHost::Instance().Step(std::min(0.05f, left));
    }
    std::vector<std::shared_ptr<engine::Sprite>> emojis;
};

TEST_F(EmojiViewTest, AFailEmojiShowsARandomEmojiAndSqueezesUntilItGoesInactive) {
    FailEmojiView& view = Emoji<FailEmojiView>();
    UiImage& image = *view._image.Get(view.gameObject());
    std::set<const engine::Sprite*> shown;
    // If the three sprites are equally likely, twelve draws showing just one of them have a chance
    // of 1 in 177,147.
    for (int i = 0; i < 12; ++i) {
        view.gameObject().SetActive(true);
        shown.insert(image.Sprite().get());
        const float side = static_cast<float>(image.Sprite()->texture()->width());
        EXPECT_EQ(static_cast<engine::RectTransform&>(image.transform()).sizeDelta(), engine::Vector2(side, side))
            << "at its native size";
        // Each round must go inactive, because a new emoji is drawn when the object becomes
        // active.
        view.gameObject().SetActive(false);
    }
    EXPECT_GT(shown.size(), 1u) << "drawn from the set";
    for (const engine::Sprite* sprite : shown)
        EXPECT_TRUE(sprite == emojis[0].get() || sprite == emojis[1].get() || sprite == emojis[2].get());

    view.gameObject().SetActive(true);
    Wait(0.1f);
    EXPECT_NEAR(image.transform().localScale().x, 1.05f, 1e-3f);
    EXPECT_NEAR(image.transform().localScale().y, 0.95f, 1e-3f);
    // 0.1 + 0.2 = 0.3 s is one loop of 0.2 s plus the 0.1 s squeeze, so the same peak is met
    // again.
    Wait(0.2f);  // into the second loop
    EXPECT_NEAR(image.transform().localScale().x, 1.05f, 1e-3f) << "the squeeze loops";
    view.gameObject().SetActive(false);
    // A sequence left running would go on moving the image of a hidden object.
    EXPECT_FALSE(view.Sequence().IsActive());
}

TEST_F(EmojiViewTest, ASuccessEmojiTurnsOncePerRotationThatHasADuration) {
    SuccessEmojiView& view = Emoji<SuccessEmojiView>();
    view._rotationDelay = 0.1f;
    view._jumpRotations = {30, -30, 90};
    view._jumpRotationDurations = {0.1f, 0.1f};
    view._jumpHeight = 40;
    view._jumpDuration = 0.8f;
    UiImage& image = *view._image.Get(view.gameObject());
    auto& rect = static_cast<engine::RectTransform&>(image.transform());
    // The place is set before activation because the jump starts from it: 100 + 40 gives the peak
    // of 140 below.
    rect.SetAnchoredPosition({0, 100});
    view.gameObject().SetActive(true);
    // Squeeze 0.2 s, pause 0.1 s, two turns of 0.1 s (the third rotation has no duration), beside a jump of
    // 0.8 s from the start: 0.8 s a loop.
    EXPECT_NEAR(view.Sequence().Duration(false), 0.8f, 1e-4f);
    auto angle = [&] {
        float z = rect.localRotation().eulerAngles().z;
        // Angles over 180 are folded to negative ones, so 330 reads as -30 and can be compared
        // with the rotations set above.
        return z > 180 ? z - 360 : z;
    };
    // At 0.4 s the squeeze (0.2), the pause (0.1) and the first turn (0.1) are done, and the 0.8 s
    // jump is at its middle.
    Wait(0.4f);
    EXPECT_NEAR(rect.anchoredPosition().y, 140.0f, 1e-3f) << "the top of the hop, half way through the jump";
    EXPECT_NEAR(angle(), 30.0f, 0.5f);
    Wait(0.2f);
    EXPECT_NEAR(angle(), -30.0f, 0.5f);
    // 0.75 s is late enough for a third turn to show and still short of 0.8 s, where the loop
    // would start over.
    Wait(0.15f);
    EXPECT_NEAR(angle(), -30.0f, 0.5f) << "no third turn";
    EXPECT_LT(rect.anchoredPosition().y, 140.0f);

    // Shown again, it starts over from its stored place, unturned.
    view.gameObject().SetActive(false);
    view.gameObject().SetActive(true);
    EXPECT_NEAR(angle(), 0.0f, 1e-3f);
    // The run was stopped in mid-jump; without going back to the stored place, each showing would
    // start from wherever the last one ended.
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(0, 100));
}

}  // namespace
}  // namespace corvane::effects_test
