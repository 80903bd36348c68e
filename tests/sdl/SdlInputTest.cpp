/*
 * Feeds synthetic events into SDL's queue, or swaps drivers and backends, and checks what the
 * engine makes of it. Mouse events pass from SDL_PushEvent through PumpEvents, called directly or
 * by the host's input hook during Step, into PointerInput, where a test drains them or the
 * EventSystem turns them into clicks. Fixture options have to be changed before Open, which builds
 * the window from them. The tests work on process-wide state: SDL, the engine's singletons and the
 * environment.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "SdlFixture.hpp"
#include "engine/Application.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/backend/sdl/SdlAudioBackend.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Behaviour.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Texture2D.hpp"

using namespace engine;

namespace {

// Queues one mouse event in window pixels, y down; a motion event ignores the button argument.
// ASSERT_EQ needs the void return type, and its failure leaves this helper but not the calling
// test. SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
// negative number on error.
void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Environment variables changed for one scope.
class EnvGuard {
public:
    // Keeps the pointer, not a copy of the name, so the name must outlive the guard; the string
    // literals used here do. The value is copied because a later setenv or unsetenv may invalidate
    // what getenv returned.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            had_ = true;
            value_ = v;
        }
    }
    ~EnvGuard() {
        if (had_)
            setenv(name_, value_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Tells a variable that was unset from one set to an empty value, so the destructor can
    // restore either state.
    bool had_ = false;
    std::string value_;
};

class ClickCounter : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++count; }
    int count = 0;
};

}  // namespace

using SdlInputTest = SdlTest;

TEST_F(SdlInputTest, LeftMouseBecomesOneTouchAtTheLogicalScreenPosition) {
    Open();
    // The 180 x 320 window shows the 360 x 640 screen: window (90, 80) is screen (180, 480), y up.
    PushMouse(SDL_MOUSEMOTION, 10, 10);                        // hovering: no touch
    PushMouse(SDL_MOUSEBUTTONDOWN, 90, 80, SDL_BUTTON_RIGHT);  // other buttons: ignored
    PushMouse(SDL_MOUSEBUTTONDOWN, 90, 80);
    // A window pixel is two screen units and y is flipped: x = 2 * 100 = 200, y = 640 - 2 * 160 =
    // 320. The release at window y 320 lands on the bottom edge, screen y 0.
    PushMouse(SDL_MOUSEMOTION, 100, 160);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 320);
    PushMouse(SDL_MOUSEMOTION, 50, 50);    // released: no touch
    PushMouse(SDL_MOUSEBUTTONUP, 50, 50);  // no second up
    window->PumpEvents();

    std::vector<PointerInput::Event> events;
    PointerInput::Drain(events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerInput::Kind::Down);
    EXPECT_EQ(events[0].position, Vector2(180, 480));
    EXPECT_EQ(events[1].kind, PointerInput::Kind::Move);
    EXPECT_EQ(events[1].position, Vector2(200, 320));
    EXPECT_EQ(events[2].kind, PointerInput::Kind::Up);
    EXPECT_EQ(events[2].position, Vector2(200, 0));
    EXPECT_FALSE(PointerInput::isPressed());
}

TEST_F(SdlInputTest, TheWheelScrollsAtTheMousePositionWithoutAPress) {
    Open();
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = 90;
    e.wheel.mouseY = 80;
    e.wheel.y = -2;
    e.wheel.preciseY = -2.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    // SDL_PushEvent copies the event, so the same variable can be changed and pushed again. The
    // flipped direction negates the delta: -2 arrives as 2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other sign
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    window->PumpEvents();

    std::vector<PointerInput::Event> events;
    PointerInput::Drain(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PointerInput::Kind::Scroll);
    EXPECT_EQ(events[0].position, Vector2(180, 480));
    EXPECT_EQ(events[0].scrollDelta, Vector2(0, -2));
    EXPECT_EQ(events[1].scrollDelta, Vector2(0, 2));
    EXPECT_FALSE(PointerInput::isPressed());
}

TEST_F(SdlInputTest, AClickIsATapOnTheButtonUnderIt) {
    Open();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>().UpdateRect();
    canvasObject->AddComponent<GraphicRaycaster>();
    auto* button = GameObject::CreateWith<RectTransform>("Button");
    button->transform().SetParent(&canvasObject->transform(), false);
    static_cast<RectTransform&>(button->transform()).SetSizeDelta({100, 100});
    button->AddComponent<Image>();
    auto& clicks = button->AddComponent<ClickCounter>();

    struct Case {
        const char* name;
        int x, y;
        int expected;
    };
    // The button covers screen 130..230 x 270..370, window 65..115 x 135..185.
    const Case cases[] = {{"on the button", 90, 160, 1}, {"beside it", 20, 160, 0}, {"below it", 90, 300, 0}};
    // In screen units the three points are (180, 320), the button's centre, (40, 320) to its left
    // and (180, 40) under it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.count = 0;
        // The host's input hook drains SDL's queue at the start of each frame.
        PushMouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
        // The press is still in SDL's queue here and reaches PointerInput during Step. Press and
        // release get a frame each, so the pressed state in between can be observed.
        EXPECT_EQ(PointerInput::pendingCount(), 0u);
        FrameHost::Instance().Step();
        EXPECT_TRUE(PointerInput::isPressed());
        PushMouse(SDL_MOUSEBUTTONUP, c.x, c.y);
        FrameHost::Instance().Step();
        EXPECT_FALSE(PointerInput::isPressed());
        EXPECT_EQ(clicks.count, c.expected);
    }
}

TEST_F(SdlInputTest, ClosingTheWindowQuitsTheApplication) {
    for (bool closeEvent : {true, false}) {
        SCOPED_TRACE(closeEvent ? "window close" : "quit event");
        // A quit left from the first round would let the second pass without its event, so the
        // engine state is reset first; the logical size is then set again before Open.
        StaticReset::RunAll();
        Screen::SetSize(360, 640);
        Open();
        SDL_Event e{};
        if (closeEvent) {
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            e.window.windowID = SDL_GetWindowID(window->window());
        } else {
            e.type = SDL_QUIT;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        FrameHost::Instance().Step();
        EXPECT_TRUE(FrameHost::Instance().HasQuit());
        window.reset();
    }
}

TEST_F(SdlInputTest, RequestedScreenshotIsTheNthFrameAsPngThenQuits) {
    Open();
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>().UpdateRect();
    auto* box = GameObject::CreateWith<RectTransform>("Box");
    box->transform().SetParent(&canvasObject->transform(), false);
    auto& rt = static_cast<RectTransform&>(box->transform());
    // The canvas centre is (180, 320), so a box 320 high and shifted down by 160 covers y 0 to
    // 320.
    rt.SetSizeDelta({360, 320});
    rt.SetAnchoredPosition({0, -160});  // the lower half of the screen
    auto& image = box->AddComponent<Image>();
    image.SetColor(Color(1, 0, 0, 1));

    // The process id keeps parallel runs from sharing a file. A leftover with the same name is
    // removed, or the check after the first frame would fail.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("corvane_sdl_shot_" + std::to_string(::getpid()) + ".png")).string();
    std::filesystem::remove(path);
    window->RequestScreenshot(path, 2);
    FrameHost::Instance().Step();
    EXPECT_FALSE(std::filesystem::exists(path));
    image.SetColor(Color(0, 1, 0, 1));  // the second frame is the one written
    FrameHost::Instance().Step();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(Application::QuitRequested() || FrameHost::Instance().HasQuit());

    auto shot = Texture2D::LoadFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    // The picture is in window pixels, 180 x 320, not in the 360 x 640 logical units.
    ASSERT_EQ(shot->width(), 180);
    ASSERT_EQ(shot->height(), 320);
    // Texture rows are bottom first: the lower half is green, the upper half the black clear colour.
    EXPECT_EQ(shot->GetPixel32(90, 40), Color32(0, 255, 0, 255));
    EXPECT_EQ(shot->GetPixel32(90, 280), Color32(0, 0, 0, 255));

    // An unwritable path is reported, not fatal.
    EXPECT_FALSE(window->WriteScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_FALSE(Console::Captured(LogChannel::Warning).empty());
}

TEST_F(SdlInputTest, WithoutADisplayTheProgramStaysHeadless) {
    // Declared first and so destroyed last, after the backends created below; the variables come
    // back even when an assertion leaves the test early.
    EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    sdl::SdlOptions headless = options;
    // With no driver in this copy and the three variables unset, nothing names a display. The
    // fixture's own options keep their driver for the second half.
    headless.videoDriver.clear();
    EXPECT_EQ(sdl::TryCreateWindowBackend(headless), nullptr);
    auto lines = Console::Captured(LogChannel::Log);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("No display"), std::string::npos);

    // The offscreen driver needs no display, asked for by the options or the environment.
    auto offscreen = sdl::TryCreateWindowBackend(options);
    ASSERT_NE(offscreen, nullptr);
    offscreen.reset();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The headless options still name no driver, so the environment variable alone makes this
    // succeed.
    EXPECT_NE(sdl::TryCreateWindowBackend(headless), nullptr);
}

TEST_F(SdlInputTest, InstallAndUninstallSwapTheBackends) {
    options.audio = true;
    Open();
    EXPECT_EQ(&RenderSystem::Instance().backend(), window.get());
    ASSERT_TRUE(window->hasAudio()) << "the dummy audio driver should open";
    EXPECT_EQ(AudioSettings::Recorder(), nullptr);
    // Sources now play through the mixer.
    auto clip = AudioClip::Create("beep", 2.0f, 44100);
    clip->SetData(std::vector<float>(static_cast<std::size_t>(clip->samples()), 0.1f));
    auto& source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // The checked cast comes first so that the unchecked one below is valid. Playing has put the
    // clip into the backend's cache once.
    ASSERT_NE(dynamic_cast<sdl::SdlAudioBackend*>(&AudioSettings::Backend()), nullptr);
    EXPECT_EQ(static_cast<sdl::SdlAudioBackend&>(AudioSettings::Backend()).cachedClips(), 1u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    window->Uninstall();
    EXPECT_EQ(&RenderSystem::Instance().backend(), &RenderSystem::Instance().nullBackend());
    EXPECT_NE(AudioSettings::Recorder(), nullptr);
    // Frames after uninstalling leave the window alone.
    FrameHost::Instance().Step();
    // No frame was stepped while the window was installed, so a count above 0 could come only from
    // the Step just made.
    EXPECT_EQ(window->framesPainted(), 0);
}
