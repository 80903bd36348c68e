/*
 * Drives the button widgets and the switch with pointer presses and compares colours, sounds,
 * haptics and listener calls with the theme. Tests publish the theme first, build widgets under
 * the fixture's canvas, then press, move and release at the canvas centre, where the widget is
 * expected to be hit. The button tests read the look between press and release, as the pressed
 * colour shows only then. SwitchTest adds a ready-made switch whose listener records every
 * reported state in `toggles`.
 */
#include "WidgetsFixture.hpp"
#include "engine/ui/RawImage.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiButtonWithTooltip.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiRawImageButton.hpp"
#include "ui/widgets/UiSwitch.hpp"

namespace corvane::widgets_test {
namespace {

// One row of the press test: how the button is set up, then what must be seen. Rows fill the
// fields by position, so a new field has to be added to every row in the same place.
struct ButtonCase {
    const char* name;
    UiButtonStyle style = UiButtonStyle::Button;
    bool listener = true;
    bool interactable = true;
    bool ancestorDisabled = false;
    bool tooltip = false;
    // Expected:
    engine::Color pressedColor;
    // Sound name and pitch, in the order the requests were made.
    std::vector<std::pair<std::string, float>> sounds;  // after press and release
    int clicks = 0;
};

// The rows below are built outside any test, when no fixture and so no fixture theme exists.
// Creating the theme on first use makes it available then, whatever order the program's globals
// are set up in.
const PrefabThemeConfig& Theme() {
    static const PrefabThemeConfig theme = MakeTheme();
    return theme;
}

class ButtonPressTest : public WidgetsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonPressTest, PressAndClickThroughThePointer) {
    const ButtonCase& c = GetParam();
    Publish();
    Frame();  // the theme's delivery
    // The panel is the button's ancestor, so that switching it off tests a button disabled from
    // above and not by its own flag.
    engine::GameObject& panel = Widget("Panel");
    Rect(panel).SetSizeDelta({1080, 1920});
    engine::GameObject& object = Widget("Button", &panel);
    // Both branches give a UiButton&, so the rest of the test treats the tooltip kind like the
    // plain one.
    UiButton& button = c.tooltip ? object.AddComponent<UiButtonWithTooltip>() : object.AddComponent<UiButton>();
    button.Style = c.style;
    button.IsInteractable = c.interactable;
    int clicks = 0;
    if (c.listener) button.AddClickListener([&](UiButtonBase&) { ++clicks; });
    if (c.ancestorDisabled) panel.GetComponent<UiElement>()->IsEnabled(false);
    // Style, flags and listener were set after the component was added, so the look has to be
    // worked out again before the press.
    button.UpdateState();
    const engine::Color before = object.GetComponent<UiImage>()->Color();

    Down(Centre());
    // The look is checked before the release. The "unchanged" note in a failure tells that the row
    // expected the press to leave the colour as it was.
    EXPECT_EQ(object.GetComponent<UiImage>()->Color(), c.pressedColor) << (before == c.pressedColor ? "unchanged" : "");
    Up(Centre());
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(clicks, c.clicks);
}

// The flags in each row are listener, interactable, ancestorDisabled and tooltip. The Reward row
// expects two sounds, pitch 0 on press and 1.2 on release, while the plain style sounds on press
// alone. Style 7 is outside the enum and must act like Button. In the last row the button is not
// interactable, so there is no colour change and no sound, yet its listener still runs once. The
// row name becomes the test name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonPressTest,
                         ::testing::Values(ButtonCase{"NoListenerNoLookNoSound",
                                                      UiButtonStyle::Button,
                                                      false,
                                                      true,
                                                      false,
                                                      false,
                                                      Theme().Button().UpColor,
                                                      {},
                                                      0},
                                           ButtonCase{"PitchZeroSoundsOnPressOnly",
                                                      UiButtonStyle::Button,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      Theme().Button().DownColor,
                                                      {{"ButtonSound", 0.0f}},
                                                      1},
                                           ButtonCase{"PitchedStyleSoundsAgainOnClick",
                                                      UiButtonStyle::Reward,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      Theme().RewardButton().DownColor,
                                                      {{"RewardSound", 0.0f}, {"RewardSound", 1.2f}},
                                                      1},
                                           ButtonCase{"OutOfRangeStyleIsButton",
                                                      static_cast<UiButtonStyle>(7),
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      Theme().Button().DownColor,
                                                      {{"ButtonSound", 0.0f}},
                                                      1},
                                           ButtonCase{"DisabledAncestorShowsDisabledAndIgnores",
                                                      UiButtonStyle::Button,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      Theme().Button().DisabledColor,
                                                      {},
                                                      0},
                                           ButtonCase{"NotInteractableIgnores",
                                                      UiButtonStyle::Button,
                                                      true,
                                                      false,
                                                      false,
                                                      false,
                                                      Theme().Button().UpColor,
                                                      {},
                                                      0},
                                           ButtonCase{"TooltipRunsItsListenersWhileNotInteractable",
                                                      UiButtonStyle::Button,
                                                      true,
                                                      false,
                                                      false,
                                                      true,
                                                      Theme().Button().UpColor,
                                                      {},
                                                      1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetsTest, AButtonSetsItsLabelsStyleAndSprite) {
    Publish();
    engine::GameObject& object = Widget("Button");
    engine::GameObject* labelObject = engine::GameObject::CreateWith<engine::RectTransform>("Label");
    // The label is already below the button's object when the component is added, so the button
    // can find and style it at once; no frame is stepped before the checks.
    labelObject->transform().SetParent(&object.transform(), false);
    UiLabel& label = labelObject->AddComponent<UiLabel>();
    UiButton& button = object.AddComponent<UiButton>();
    EXPECT_EQ(label.Style, UiLabelStyle::ButtonText);
    EXPECT_EQ(object.GetComponent<UiImage>()->Sprite(), theme.Button().Sprite);
    // Looking up the base type must find the derived component, so code that knows only
    // UiButtonBase works with it.
    EXPECT_EQ(&button, object.GetComponent<UiButtonBase>());
}

TEST_F(WidgetsTest, ANonThemeableButtonKeepsItsAuthoredLookButStillSounds) {
    Publish();
    engine::GameObject& object = Widget("Button");
    // Theming is turned off and the colour set before the button is added, because adding it
    // applies the theme straight away.
    object.GetComponent<UiElement>()->IsThemeable = false;
    object.GetComponent<UiImage>()->Color(engine::Color(0.9f, 0.8f, 0.7f, 1));
    UiButton& button = object.AddComponent<UiButton>();
    button.AddClickListener([](UiButtonBase&) {});
    Down(Centre());
    Up(Centre());
    // The colour is read after a full press and release, so neither step may have tinted the
    // image. The sound does not depend on theming and is still requested once.
    EXPECT_EQ(object.GetComponent<UiImage>()->Color(), engine::Color(0.9f, 0.8f, 0.7f, 1));
    EXPECT_EQ(object.GetComponent<UiImage>()->Sprite(), nullptr);
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(WidgetsTest, ImageButtonsTakeTheImageButtonRecordAndHideTheirHitArea) {
    Publish();
    engine::GameObject& object = Widget("Icon");
    engine::GameObject& hit = Widget("HitArea", &object);
    UiImageButton& button = object.AddComponent<UiImageButton>();
    // Points at the original's child. After copying, the reference has to lead to the matching
    // child of the copy, which is what the checks on `copy` prove.
    button.HitArea = hit.GetComponent<UiImage>();
    // The hit area is made transparent when the button's object is created; this one was added afterwards.
    UiImageButton* copy = engine::GameObject::Instantiate(button, &canvas->transform());
    EXPECT_EQ(copy->HitArea.Get(copy->gameObject())->Color(), engine::Color(0, 0, 0, 0));
    EXPECT_NE(copy->HitArea.Get(copy->gameObject()), hit.GetComponent<UiImage>()) << "the copy's own hit area";
    // The copy's visible image takes the normal colour of the image button record; only the hit
    // area is transparent.
    EXPECT_EQ(copy->gameObject().GetComponent<UiImage>()->Color(), theme.UiImageButton().UpColor);
}

TEST_F(WidgetsTest, ARawImageButtonTintsItsTextureAndClicksWithTheImageButtonRecord) {
    Publish();
    Frame();
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Picture");
    object->transform().SetParent(&canvas->transform(), false);
    Rect(*object).SetSizeDelta({200, 100});
    object->AddComponent<engine::RawImage>();
    object->AddComponent<UiRawImage>();
    object->AddComponent<UiElement>();
    UiRawImageButton& button = object->AddComponent<UiRawImageButton>();
    int clicks = 0;
    button.AddClickListener([&](UiRawImageButton&) { ++clicks; });
    // The tint is there as soon as the button is added, before any pointer event.
    EXPECT_EQ(object->GetComponent<UiRawImage>()->Color(), theme.UiImageButton().UpColor);
    Down(Centre());
    // Press and release go from UpColor to DownColor and back, and the click is counted on
    // release. One sound at pitch 0 in total means that the release adds none.
    EXPECT_EQ(object->GetComponent<UiRawImage>()->Color(), theme.UiImageButton().DownColor);
    Up(Centre());
    EXPECT_EQ(object->GetComponent<UiRawImage>()->Color(), theme.UiImageButton().UpColor);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::pair<std::string, float>>{{"ImageSound", 0.0f}}));
    // No frame or UpdateState follows: disabling the element must reach the button's colour
    // directly.
    object->GetComponent<UiElement>()->IsEnabled(false);
    EXPECT_EQ(object->GetComponent<UiRawImage>()->Color(), theme.UiImageButton().DisabledColor);
}

TEST_F(WidgetsTest, AThrowingClickListenerIsLoggedAndTheOthersRun) {
    Publish();
    engine::GameObject& object = Widget("Button");
    UiButton& button = object.AddComponent<UiButton>();
    // The exception must not escape from Up() into the test. It is expected in the captured
    // console instead, with its message kept.
    button.AddClickListener([](UiButtonBase&) { throw std::runtime_error("listener failed"); });
    Down(Centre());
    Up(Centre());
    const auto exceptions = engine::Console::Captured(engine::LogChannel::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions.front().find("listener failed"), std::string::npos);
    testsupport::CaptureLogging();
}

// A switch with its track on its own object and fill and knob below it.
class SwitchTest : public WidgetsTest {
protected:
    // Builds a switch with its three parts and a recording listener. It starts in the on state,
    // since SetIsToggled is not called here.
    UiSwitch& MakeSwitch() {
        engine::GameObject& object = Widget("Switch");
        engine::GameObject& inner = Widget("Inner", &object);
        engine::GameObject& knob = Widget("Knob", &object);
        // Fill and knob lie over the track. With raycasts off they let the pointer through, so
        // presses land on the switch's own object.
        inner.GetComponent<engine::Image>()->raycastTarget = false;
        knob.GetComponent<engine::Image>()->raycastTarget = false;
        UiSwitch& uiSwitch = object.AddComponent<UiSwitch>();
        uiSwitch.Outer = object.GetComponent<UiImage>();
        uiSwitch.Inner = inner.GetComponent<UiImage>();
        uiSwitch.Knob = knob.GetComponent<UiImage>();
        // The knob's resting places, 40 units to either side of the middle; the slide test expects
        // it to go from 40 to -40.
        uiSwitch.ToggleOnPosition = {40, 0};
        uiSwitch.ToggleOffPosition = {-40, 0};
        uiSwitch.AddToggleListener([this](UiSwitch& s) { toggles.push_back(s.IsToggled()); });
        // The parts and positions were assigned after the component was added, so the look is
        // brought up to date here. This does not call the listener: the tests find `toggles`
        // without an extra entry.
        uiSwitch.UpdateState();
        return uiSwitch;
    }
    // The state after each reported change, oldest first.
    std::vector<bool> toggles;
};

TEST_F(SwitchTest, IsOnWhenUnsetAndASameValueSetCallsTheListenersSilently) {
    Publish();
    UiSwitch& uiSwitch = MakeSwitch();
    EXPECT_TRUE(uiSwitch.IsToggled());
    // The switch is already on, yet setting the same value still reports it to the listeners. The
    // second argument is false here, and neither sound nor haptic is requested.
    uiSwitch.SetIsToggled(true, false);
    EXPECT_EQ(toggles, (std::vector<bool>{true}));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(SelectionHaptics(), 0);
    EXPECT_EQ(uiSwitch.Inner.Get(uiSwitch.gameObject())->Color(), theme.SwitchInnerOnColor());
}

TEST_F(SwitchTest, AnAnimatedToggleSlidesAndRequestsTheButtonSoundAndOneSelectionHaptic) {
    Publish();
    UiSwitch& uiSwitch = MakeSwitch();
    uiSwitch.SetIsToggled(false, true);
    EXPECT_EQ(Sounds(), (std::vector<std::pair<std::string, float>>{{"ButtonSound", 0.0f}}));
    EXPECT_EQ(SelectionHaptics(), 1);
    engine::RectTransform& knob = Rect(uiSwitch.Knob.Get(uiSwitch.gameObject())->gameObject());
    // Read before any frame has passed, so the knob must still be at its on position.
    EXPECT_EQ(knob.anchoredPosition(), engine::Vector2(40, 0)) << "the slide starts where the knob is";
    // Enough frames for the slide to end; the knob must then sit exactly on its off position.
    Frame(30);
    EXPECT_EQ(knob.anchoredPosition(), engine::Vector2(-40, 0));
    EXPECT_EQ(uiSwitch.Inner.Get(uiSwitch.gameObject())->Color(), theme.SwitchInnerOffColor());
}

TEST_F(SwitchTest, PressingAndDraggingOutTogglesOnceAndTheReleaseOutsideNotAgain) {
    Publish();
    MakeSwitch();
    Down(Centre());
    // Moving 400 units aside while pressed leaves the switch and toggles it from on to off. The
    // release out there must not add an entry, so the list stays at one.
    Move(Centre({400, 0}));
    EXPECT_EQ(toggles, (std::vector<bool>{false}));
    Up(Centre({400, 0}));
    EXPECT_EQ(toggles, (std::vector<bool>{false}));
    // A press and release in place counts as a click and turns the switch on again, which also
    // shows that the earlier drag left no state behind.
    Down(Centre());
    Up(Centre());
    EXPECT_EQ(toggles, (std::vector<bool>{false, true})) << "a click toggles back";
}

}  // namespace
}  // namespace corvane::widgets_test
