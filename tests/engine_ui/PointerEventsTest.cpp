/*
 * Feeds presses, moves and releases at screen positions into an EventSystem and checks which
 * object hears which pointer event, and in what order. The fixture builds a button on an overlay
 * canvas in front of a collider box, both under the centre of the screen, so a tap there shows
 * whether the UI or the world takes it. Recording components append "object.event" strings to one
 * global log, which the tests compare as a whole. That log keeps growing until it is cleared, so a
 * test that runs several sequences either clears it in between or expects the accumulated list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/FrameHost.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/input/IBeginDragHandler.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IEndDragHandler.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerExitHandler.hpp"
#include "engine/input/IPointerUpHandler.hpp"
#include "engine/input/PhysicsRaycaster.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/Camera.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

namespace {

// Global rather than a fixture member because the recording components have no reference to the
// test. SetUp empties it, so nothing carries over from one test to the next.
std::vector<std::string> gLog;

// Writes "object.event" for every pointer event it receives (drag events also carry the delta).
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit Recorder(bool drags = true) : drags_(drags) {}
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin-drag"); }
    // The casts drop fractions, so the expected strings rely on moves by whole pixels. The delta
    // is the step since the previous position, not since the press: moving 540 to 560 to 580 logs
    // 20 twice.
    void OnDrag(PointerEventData& e) override {
        Log("drag(" + std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y)) +
            ")");
    }
    void OnEndDrag(PointerEventData&) override { Log("end-drag"); }
    bool drags_;

private:
    // Uses the name of the object that holds the handler, which may be an ancestor of the object
    // the pointer actually hit.
    void Log(const std::string& what) { gLog.push_back(gameObject().name() + "." + what); }
};

// Clicks only (no drag handler): a press that moves stays a press.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { gLog.push_back(gameObject().name() + ".click"); }
};

using Log = std::vector<std::string>;

}  // namespace

class PointerEventsTest : public UiTest {
public:
    // Builds the whole scene and overwrites the fixture's pointers. One test calls it again by
    // hand for its cases, so it must not depend on state left from an earlier scene.
    void SetUp() override {
        UiTest::SetUp();
        gLog.clear();
        events = &GameObject::Create("EventSystem")->AddComponent<EventSystem>();

        auto* camObject = GameObject::Create("Main Camera");
        // The tag makes this the main camera, through which the world is hit while no
        // PhysicsRaycaster exists.
        camObject->SetTag("MainCamera");
        // Ten units in front of the box at the origin, so a ray through the screen centre meets
        // it.
        camObject->transform().SetPosition({0, 0, -10});
        camera = &camObject->AddComponent<Camera>();

        box = GameObject::Create("Box");
        box->AddComponent<BoxCollider>().size = {4, 4, 4};
        box->AddComponent<Recorder>();

        canvas = uitest::OverlayCanvas();
        raycaster = &canvas->AddComponent<GraphicRaycaster>();
        // 200 x 200 around the centre, so it covers x 440 to 640 and y 860 to 1060. Positions in
        // the tests are chosen inside or outside these bounds.
        button = UiObject("Button", canvas, {200, 200});
        image = &button->AddComponent<Image>();
        button->AddComponent<Recorder>();
    }

    // The middle of the 1080 x 1920 screen the tests work with.
    const Vector2 centre{540, 960};
    EventSystem* events = nullptr;
    Camera* camera = nullptr;
    GameObject* box = nullptr;
    GameObject* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    GameObject* button = nullptr;
    Image* image = nullptr;
};

TEST_F(PointerEventsTest, UiInFrontOfTheWorld) {
    events->PointerDown(centre);
    events->PointerUp(centre);
    // A plain tap ends with an exit: after the release the pointer no longer rests on the object,
    // so the exit comes last, after the click.
    EXPECT_EQ(gLog, (Log{"Button.down", "Button.up", "Button.click", "Button.exit"}));
    EXPECT_EQ(events->RaycastTop(centre), button);

    // Next to the button the box (seen through the main camera) takes the tap.
    gLog.clear();
    // x = 690 is 50 pixels past the button's right edge at 640, yet still over the box.
    Vector2 beside{540 + 150, 960};
    ASSERT_EQ(events->RaycastTop(beside), box);
    events->PointerDown(beside);
    events->PointerUp(beside);
    EXPECT_EQ(gLog, (Log{"Box.down", "Box.up", "Box.click", "Box.exit"}));
}

// Each case changes one thing in a new scene, then checks both the raycast result and the object
// that gets the click. Because the box sits behind the button, a hit that passes the UI lands on
// "Box" instead of on nothing.
TEST_F(PointerEventsTest, WhatLetsATapThroughToTheWorld) {
    struct Case {
        const char* name;
        void (*setup)(PointerEventsTest&);
        const char* expectedTarget;
    };
    const Case cases[] = {
        {"disabled raycaster", [](PointerEventsTest& t) { t.raycaster->SetEnabled(false); }, "Box"},
        {"group not blocking",
         [](PointerEventsTest& t) { t.canvas->AddComponent<CanvasGroup>().blocksRaycasts = false; }, "Box"},
        {"not a raycast target", [](PointerEventsTest& t) { t.image->raycastTarget = false; }, "Box"},
        {"inactive button", [](PointerEventsTest& t) { t.button->SetActive(false); }, "Box"},
        // A transparent image still takes touches, and so does a faded group.
        {"transparent image", [](PointerEventsTest& t) { t.image->SetColor(Color::clear()); }, "Button"},
        {"faded group", [](PointerEventsTest& t) { t.canvas->AddComponent<CanvasGroup>().SetAlpha(0); }, "Button"},
        {"inner group ignoring the parent's",
         [](PointerEventsTest& t) {
             t.canvas->AddComponent<CanvasGroup>().blocksRaycasts = false;
             auto& inner = t.button->AddComponent<CanvasGroup>();
             // Cuts the button off from the canvas group. Without it the parent's blocksRaycasts =
             // false would reach the button, as in the "group not blocking" case, and the tap
             // would fall through to the box.
             inner.ignoreParentGroups = true;
         },
         "Button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case, so that a disabled raycaster or an added group does not leak into
        // the next one. It must come before the case's setup, which works through the fixture's
        // pointers.
        SetUp();
        c.setup(*this);
        GameObject* top = events->RaycastTop(centre);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->name(), c.expectedTarget);
        events->PointerDown(centre);
        events->PointerUp(centre);
        // The log begins with down, up, click, so the click is at index 2. at() throws if fewer
        // events arrived, which fails the test instead of reading past the end.
        EXPECT_EQ(gLog.at(2), std::string(c.expectedTarget) + ".click");
        StaticReset::RunAll();
        // The centre position assumes 1080 x 1920, so that size is put back after the static state
        // has been reset.
        Screen::SetSize(1080, 1920);
    }
}

TEST_F(PointerEventsTest, ClickNeedsNoDragAndTheSameTarget) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;
        Vector2 release;
        Log expected;
    };
    // The jitter moves by (5, 4), about 6.4 pixels, and still clicks. The drag starts at its first
    // 20-pixel move, and that whole step is reported as the first delta. Once a drag has begun the
    // release gives no click, and up comes before end-drag. The drag ends at (580, 970), still on
    // the button, so its only exit is the one after the release.
    const Case cases[] = {
        {"still", {}, {540, 960}, {"Button.down", "Button.up", "Button.click", "Button.exit"}},
        {"jitter under the threshold",
         {{545, 964}},
         {545, 964},
         {"Button.down", "Button.up", "Button.click", "Button.exit"}},
        {"drag",
         {{560, 960}, {580, 970}},
         {580, 970},
         {"Button.down", "Button.begin-drag", "Button.drag(20,0)", "Button.drag(20,10)", "Button.up", "Button.end-drag",
          "Button.exit"}},
        // Released over the world: the button hears the release and the exit, nobody clicks.
        {"released elsewhere", {}, {900, 300}, {"Button.down", "Button.up", "Button.exit"}},
    };
    // The cases share one scene, so a release has to leave no pressed or dragged state behind for
    // the next press; only the log is cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gLog.clear();
        events->PointerDown(centre);
        for (Vector2 m : c.moves) events->PointerMove(m);
        events->PointerUp(c.release);
        EXPECT_EQ(gLog, c.expected);
    }
}

TEST_F(PointerEventsTest, MovingOffTheButtonWhilePressedExitsIt) {
    events->pixelDragThreshold = 1000;  // no drag: just the press moving away
    events->PointerDown(centre);
    // 740 pixels up, below the raised threshold, so no drag begins, but well above the button's
    // top edge at 1060.
    events->PointerMove({540, 1700});  // above the box too
    EXPECT_EQ(gLog, (Log{"Button.down", "Button.exit"}));
    events->PointerMove(centre);  // back over it: the release still clicks
    events->PointerUp(centre);
    // The list covers the entire test. Coming back logs nothing, since the recorder has no enter
    // handler, and the exit in between does not cancel the click because the release is over the
    // pressed object again.
    EXPECT_EQ(gLog, (Log{"Button.down", "Button.exit", "Button.up", "Button.click", "Button.exit"}));
}

TEST_F(PointerEventsTest, HandlersOnAParentHearChildren) {
    auto* label = UiObject("Label", button, {50, 50});
    // The image makes the label a raycast target on top of the button, but it has no handlers, so
    // the events go up the hierarchy to the button's recorder.
    label->AddComponent<Image>();
    events->PointerDown(centre);
    events->PointerUp(centre);
    EXPECT_EQ(gLog, (Log{"Button.down", "Button.up", "Button.click", "Button.exit"}));
    // The raycast names the object that was hit, not the ancestor that handles the event.
    EXPECT_EQ(events->RaycastTop(centre), label);
}

TEST_F(PointerEventsTest, AClickOnlyTargetStillClicksAfterMoving) {
    // The recorder also handles drags, and with it in place the move below would start a drag and
    // suppress the click.
    Object::DestroyImmediate(button->GetComponent<Recorder>());
    button->AddComponent<ClickOnly>();
    events->PointerDown(centre);
    // About 72 pixels away but still within the button, so the press and the release have the same
    // target.
    events->PointerMove({600, 1000});  // well past the threshold, but nothing here drags
    events->PointerUp({600, 1000});
    EXPECT_EQ(gLog, (Log{"Button.click"}));
}

TEST_F(PointerEventsTest, InjectedInputArrivesInTheNextFramesInputPhase) {
    PointerInput::InjectDown(centre);
    PointerInput::InjectMove({540, 1000});
    PointerInput::InjectUp({540, 1000});
    // Injecting only queues the input; handlers run when the frame is stepped.
    EXPECT_TRUE(gLog.empty());
    FrameHost::Instance().Step();
    // Press, move and release are handled in the same frame and in the order they were queued, so
    // the drag is neither skipped nor merged into a tap. Its delta is 1000 - 960 = 40 upwards.
    EXPECT_EQ(gLog, (Log{"Button.down", "Button.begin-drag", "Button.drag(0,40)", "Button.up", "Button.end-drag",
                         "Button.exit"}));
    EXPECT_EQ(PointerInput::pendingCount(), 0u);
    // A disabled event system reads nothing.
    gLog.clear();
    events->SetEnabled(false);
    PointerInput::InjectDown(centre);
    PointerInput::InjectUp(centre);
    FrameHost::Instance().Step();
    EXPECT_TRUE(gLog.empty());
}

TEST_F(PointerEventsTest, APhysicsRaycasterReplacesTheMainCameraAndCanBeSwitchedOff) {
    // With the button gone, nothing in the UI stops the centre ray before it reaches the world.
    Object::DestroyImmediate(button);
    Vector2 onBox = centre;
    // A second camera looking at the box from the side, with its own raycaster; the main camera no longer
    // serves once a physics raycaster exists.
    auto* side = GameObject::Create("Side");
    side->transform().SetPosition({-10, 0, 0});
    // A yaw of 90 degrees turns the camera at x = -10 to look along +x, straight at the box.
    side->transform().SetEulerAngles({0, 90, 0});
    side->AddComponent<Camera>();
    auto& physics = side->AddComponent<PhysicsRaycaster>();
    EXPECT_EQ(events->RaycastTop(onBox), box);
    // At y = 50 the main camera's centre ray passes far above the box, whose top is at y = 2. A
    // hit from here on can only come through the side camera, whereas before this move either
    // camera could have given it.
    camera->gameObject().transform().SetPosition({0, 50, -10});  // the main camera looks away
    EXPECT_EQ(events->RaycastTop(onBox), box);
    physics.SetEnabled(false);
    EXPECT_EQ(events->RaycastTop(onBox), nullptr);
}

// The pressed object vanishes inside its own down handler, while the event system is still in the
// middle of that press. The move, the release and the frame that follow must cope with a target
// that no longer exists, and the next raycast must find the box behind it.
TEST_F(PointerEventsTest, HandlersDestroyingTheTargetAreSafe) {
    class Destroyer : public Behaviour, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { Object::DestroyImmediate(&gameObject()); }
    };
    Object::DestroyImmediate(button->GetComponent<Recorder>());
    button->AddComponent<Destroyer>();
    events->PointerDown(centre);
    events->PointerMove({600, 1000});
    events->PointerUp({600, 1000});
    FrameHost::Instance().Step();
    EXPECT_EQ(events->RaycastTop(centre), box);
}
