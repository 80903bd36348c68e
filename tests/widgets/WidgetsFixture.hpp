/*
 * Builds the world the widget tests run in: a reset engine, a canvas, the shared contexts and a
 * theme with recognisable values. SetUp hangs the config event systems on an engine object, so
 * Frame both advances the engine and delivers pending config events. Tests create objects with
 * Widget, hand over the theme with Publish, inject pointer input and read the results from images
 * or from entities in the contexts. The theme lives in the fixture and is published by address,
 * and TearDown resets the engine before the contexts.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/SystemsRunner.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "engine/audio/AudioClip.hpp"
#include "events/config/ConfigEventSystems.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "ui/theme/PrefabThemeConfig.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane::widgets_test {

// The cast is unchecked, so the object must have been created with a RectTransform, as Widget and
// the canvas do.
inline engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// A theme whose records differ from each other, so a test can tell which one a widget applied.
inline PrefabThemeConfig MakeTheme() {
    PrefabThemeConfig theme;
    theme._id = "Default";
    // Makes a new sprite and texture on each call, so sprites of two records differ by identity as
    // well as by name.
    auto sprite = [](const char* name) {
        auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4, engine::Color32(255, 255, 255, 255)));
        s->SetName(name);
        return s;
    };
    // Puts the same number in red for up, green for down and blue for disabled. With 0.2 the
    // colours are (0.2, 0, 0), (0, 0.2, 0) and (0, 0, 0.2), so one colour reveals both the style
    // and the state.
    auto button = [&](const char* name, float up, float pitch) {
        UiButtonStyleContent content;
        content.Sprite = sprite(name);
        content.UpColor = engine::Color(up, 0, 0, 1);
        content.DownColor = engine::Color(0, up, 0, 1);
        content.DisabledColor = engine::Color(0, 0, up, 1);
        content.LabelStyle = UiLabelStyle::ButtonText;
        content.Sound = engine::AudioClip::Create(std::string(name) + "Sound", 0.1f);
        content.Pitch = pitch;
        return content;
    };
    theme._button = button("Button", 0.1f, 0);
    theme._accent1Button = button("Accent1", 0.2f, 0);
    // The one button record here with a pitch other than 0, so a test can tell whether the pitch
    // was passed on with the sound.
    theme._rewardButton = button("Reward", 0.7f, 1.2f);
    // Filled by position: the values must stay in the order in which the record declares its
    // members. The 0.3 follows the same red, green, blue pattern as the other buttons.
    theme._uiImageButton = {engine::Color(0.3f, 0, 0, 1), engine::Color(0, 0.3f, 0, 1), engine::Color(0, 0, 0.3f, 1),
                            engine::AudioClip::Create("ImageSound", 0.1f), 0};
    theme._background = {sprite("Background"), engine::Color(0.5f, 0.5f, 0.5f, 1)};
    theme._popupBackground = {sprite("PopupBackground"), engine::Color(0, 0, 0, 0.6f)};
    theme._switchOuterSprite = sprite("Outer");
    theme._switchInnerSprite = sprite("Inner");
    theme._switchKnobSprite = sprite("Knob");
    theme._switchInnerOnColor = engine::Color(0, 1, 0, 1);
    theme._switchInnerOffColor = engine::Color(1, 0, 0, 1);
    // The disabled colours are the on and off colours at half strength, so all four switch states
    // differ.
    theme._switchInnerDisabledOnColor = engine::Color(0, 0.5f, 0, 1);
    theme._switchInnerDisabledOffColor = engine::Color(0.5f, 0, 0, 1);
    theme._popupSprite = sprite("Popup");
    theme._popupColor = engine::Color(0.2f, 0.3f, 0.4f, 1);
    // Popup and screen use different durations and eases, so a mix-up between them shows.
    theme._popupAnimationDuration = 0.3f;
    theme._popupAnimationEase = tween::Ease::OutBack;
    theme._screenAnimationDuration = 0.4f;
    theme._screenAnimationEase = tween::Ease::Linear;
    return theme;
}

// A fresh engine and contexts, a 1080 x 1920 overlay canvas read by the engine's event system, and the
// Config event systems run once per frame where the app systems run them.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that state left by an earlier test is cleared before anything new is
        // created.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        testsupport::CaptureLogging();
        // Set before the canvas is created and measured. Centre relies on this size: half of 1080
        // x 1920 is (540, 960).
        engine::Screen::SetSize(1080, 1920);
        contexts = &Contexts::sharedInstance();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        // Called directly so the canvas rectangle is set up without waiting for a frame.
        canvas->AddComponent<engine::Canvas>().UpdateRect();
        canvas->AddComponent<engine::GraphicRaycaster>();
        configEvents = std::make_shared<ConfigEventSystems>(*contexts);
        configEvents->CommitChanges();
        configEvents->Initialize();
        // The step captures the fixture, so it must not run once the fixture is destroyed.
        engine::GameObject::Create("Systems")->AddComponent<test::SystemsRunner>().step = [this] {
            configEvents->Execute();
            // Runs after the config events of the same frame. It is looked up on each step, so a
            // test can set it at any time after SetUp; an empty function is skipped.
            if (extraStep) extraStep();
        };
        theme = MakeTheme();
    }

    void TearDown() override {
        // An exception logged during the test fails it here, even if its own expectations passed.
        // The message is built on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Exception).empty())
            << engine::Console::Captured(engine::LogChannel::Exception).front();
        // The function may refer to locals of the test body, which no longer exist by now, so it
        // is dropped before the engine is reset.
        extraStep = nullptr;
        // Done while the contexts still exist, so engine objects that hold context entities can be
        // taken down first.
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::Console::SetEcho(true);
    }

    // Passes the address of the fixture's own theme, so tests can compare a widget's theme pointer
    // with it. Listeners that are already active hear of it at the next Frame.
    void Publish() { contexts->config->SetThemeConfig(&theme); }
    static void Frame(int frames = 1) { engine::FrameHost::Instance().StepFrames(frames); }

    // A UI object under `parent` (the canvas when null) with a rectangle of 200 x 100 at `position` from the
    // parent's centre, an engine image, a UiImage and a UiElement; the widget is added by the caller.
    engine::GameObject& Widget(const std::string& name, engine::GameObject* parent = nullptr,
                               engine::Vector2 position = {0, 0}) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        object->transform().SetParent(&(parent ? parent : canvas)->transform(), false);
        Rect(*object).SetSizeDelta({200, 100});
        Rect(*object).SetAnchoredPosition(position);
        // These components are in place before the caller adds a widget, so the widget can find
        // them on its object as soon as it is added.
        object->AddComponent<engine::Image>();
        object->AddComponent<UiImage>();
        object->AddComponent<UiElement>();
        return *object;
    }

    // The screen point of the centre of the canvas plus `offset` (widgets sit there by default).
    static engine::Vector2 Centre(engine::Vector2 offset = {0, 0}) { return engine::Vector2(540, 960) + offset; }
    // Injects the event and then runs a frame, so its effects can be checked on return. A click is
    // Down followed by Up and takes two frames.
    static void Down(engine::Vector2 at) {
        engine::PointerInput::InjectDown(at);
        Frame();
    }
    static void Up(engine::Vector2 at) {
        engine::PointerInput::InjectUp(at);
        Frame();
    }
    static void Move(engine::Vector2 at) {
        engine::PointerInput::InjectMove(at);
        Frame();
    }

    // The sound requests made so far: (clip name, pitch or 0).
    std::vector<std::pair<std::string, float>> Sounds() const {
        std::vector<std::pair<std::string, float>> out;
        // Requests without a clip are skipped. A request with no pitch and one with pitch 0 both
        // come out as 0.
        for (AudioEntity* e : contexts->audio->GetEntities())
            if (e->hasAudio() && e->audio().AudioClip)
                out.emplace_back(e->audio().AudioClip->name(), e->hasPitch() ? e->pitch().Value : 0.0f);
        return out;
    }
    // Counts the entities that carry the flag at the time of the call, so compare with an earlier
    // count if some may already exist.
    int SelectionHaptics() const {
        int count = 0;
        for (AppEntity* e : contexts->app->GetEntities()) count += e->isTapticSelectionFeedback() ? 1 : 0;
        return count;
    }

    // Borrowed from the shared instance; TearDown resets that instance, so the pointer must not be
    // used afterwards.
    Contexts* contexts = nullptr;
    engine::GameObject* canvas = nullptr;
    std::shared_ptr<ConfigEventSystems> configEvents;
    std::function<void()> extraStep;
    // Filled at the end of SetUp. It must stay in place while published, since the config context
    // is given its address.
    PrefabThemeConfig theme;
};

}  // namespace corvane::widgets_test
