/*
 * Plays the idle world through injected touches, as a player would. Update is a state machine that
 * goes from Waiting through Opening, Playing and Closing to Done. One action at a time is pending:
 * a tap passes through TapButton or TapInWorld to TapObject, Request notes it, and Resolve
 * compares the game's state with the values noted at the tap to see whether it worked. The frame
 * counts _pendingFrame and _lastProgressFrame decide when an action is tried again or given up.
 */
#include "idle/IdleAutoPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/input/ExecuteEvents.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Plane.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleAreaView.hpp"
#include "idle/views/IdleAreaWorldUiView.hpp"
#include "idle/views/IdleBuildUiView.hpp"
#include "idle/views/IdleBuildingUiView.hpp"
#include "idle/views/IdleCollectAllButton.hpp"
#include "idle/views/IdleIslandView.hpp"
#include "idle/views/IdleWorldCloseButton.hpp"
#include "idle/views/IdleWorldOpenButton.hpp"
#include "idle/views/IdleWorldView.hpp"
#include "idle/views/PlaneExtensions.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IIdleConfig.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane {

namespace {

// Zero stands both for an empty wallet and for none at all; the callers here only print the value.
int Balance() {
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    return wallet ? wallet->GetBalance(IdleService::CurrencyId) : 0;
}

// Zero until the component exists. CollectAll notes this total at its tap, and Resolve takes a
// changed total as the sign that the video has paid.
int Total(Contexts& contexts) {
    return contexts.gameState->hasTotalIdleCollect() ? contexts.gameState->totalIdleCollect().Value : 0;
}

void Print(const std::string& line) { engine::Console::Log("Corvane: idle " + line); }

// The object a press at the point reaches: the nearest one up the hierarchy that takes presses, else the
// nearest that takes clicks (as the event system decides).
const engine::GameObject* PressTarget(engine::GameObject* hit) {
    // A null hit gives null, which matches no target. Callers compare the result with the object
    // they mean to tap, so a hit on a label inside a button still counts as the button.
    if (hit == nullptr) return nullptr;
    if (engine::GameObject* down = engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(hit))
        return down;
    return engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hit);
}

// A tap on a button that fails one of these conditions would be noted as pending and then wait in
// vain for a result.
bool Pressable(const UiButtonBase* button) {
    return button != nullptr && button->isActiveAndEnabled() && button->IsInteractable && button->HasClickListeners() &&
           button->RespondsToInteraction();
}

engine::Camera* WorldCamera(Contexts& contexts) {
    GameContext& game = *contexts.game;
    return game.hasIdleWorldCamera() ? game.idleWorldCamera().Value : nullptr;
}

}  // namespace

IdleAutoPlayer::IdleAutoPlayer(Options options) : _options(std::move(options)) {}

std::string IdleAutoPlayer::Status(Contexts& contexts) const {
    GameContext& game = *contexts.game;
    const int level = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    const int experience = game.hasIdleExperience() ? game.idleExperience().Value : 0;
    return "balance " + std::to_string(Balance()) + ", idle level " + std::to_string(level) + ", experience " +
           std::to_string(experience) + "/" + std::to_string(IdleService::GetRequiredExperienceForLevel(level)) +
           ", total " + std::to_string(Total(contexts));
}

// The caller's own condition is asked first. The rest covers what later steps read without asking
// again: Update uses the configuration and the completed levels as soon as this returns true.
bool IdleAutoPlayer::Ready(Contexts& contexts) {
    if (_options.canStart && !_options.canStart()) return false;
    GameContext& game = *contexts.game;
    return IdleService::Config() != nullptr && contexts.app->isCloudSaveLoaded() && game.hasCompletedLevels() &&
           game.hasIdleLevel() && game.GetGroup(GameMatcher::IdleIsland()).count() > 0 &&
           BackendService::Instance().GetWallet() != nullptr;
}

// Called once the tap has gone out. The frame lets Resolve tell a slow result from a missing one,
// and dropping the aim makes the next tap settle afresh. The values to compare, such as
// _pendingLevel or _pendingTotal, are set by the caller right afterwards.
void IdleAutoPlayer::Request(Pending kind, GameEntity* entity) {
    _pending = kind;
    _pendingEntity = entity;
    _pendingFrame = engine::Time::frameCount();
    _aimTarget = nullptr;
}

void IdleAutoPlayer::Update() {
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    const int frame = engine::Time::frameCount();
    switch (_state) {
    case State::Waiting: {
        if (!Ready(contexts)) return;
        // With a minimum level of 10, nine completed levels are enough; with six completed, the
        // message asks for 3 more.
        const int needed = IdleService::Config()->MinLevelForIdleWorld() - 1;
        const int completed = game.completedLevels().Value;
        if (completed < needed) {
            Print("world not open yet: " + std::to_string(needed - completed) + " more levels");
            _state = State::Done;
            return;
        }
        // The progress count starts here, so the frames spent waiting for Ready do not count
        // toward StuckFrames.
        _lastProgressFrame = frame;
        _state = State::Opening;
        [[fallthrough]];
    }
    case State::Opening:
        // Success is read from the game's own flag and not from the tap, so both ways of asking
        // below end here.
        if (game.isIdleWorld()) {
            Print("open: " + Status(contexts));
            _startedAt = engine::Time::unscaledTime();
            _lastProgressFrame = frame;
            _pending = Pending::None;
            _state = State::Playing;
            return;
        }
        // The HUD's button as a player taps it, once it shows; it may refuse (a popup is open, a level has
        // just ended), and then the player taps again a little later.
        if (_pending == Pending::Open && frame - _pendingFrame < RetryFrames) return;
        if (IdleWorldOpenButton* button = engine::GameObject::FindObjectOfType<IdleWorldOpenButton>()) {
            if (TapButton(button->_button.Get(button->gameObject()))) Request(Pending::Open, nullptr);
        } else {
            // No puzzle HUD (the run played no level and stays on the main menu): the button's own request.
            game.CreateEntity()->isIdleOpenWorld(true);
            // Marking the request as pending keeps the next one back for RetryFrames; without it
            // each update would create another entity.
            Request(Pending::Open, nullptr);
        }
        // The count runs from the start of Opening and not from the last tap, so repeated taps do
        // not put off the end.
        if (frame - _lastProgressFrame > StuckFrames) {
            Print("world not open: the idle button could not be tapped");
            _state = State::Done;
        }
        return;
    case State::Playing:
        // Settled before anything else, so an action that has just finished frees the slot for the
        // next one in the same update.
        Resolve(contexts);
        if (!_linkedReported) _linkedReported = ReportLinked(contexts);
        // Unscaled time keeps the length of the run the same when the game slows or stops its time
        // scale.
        if (engine::Time::unscaledTime() - _startedAt >= _options.seconds) {
            _played = true;
            if (_options.onLastFrame) _options.onLastFrame();
            // An action still pending is dropped without a report, because closing needs the slot.
            // The progress count restarts with it, which gives Close its full wait before it falls
            // back on a direct request.
            _pending = Pending::None;
            _lastProgressFrame = frame;
            _state = State::Closing;
            Close(contexts);
            return;
        }
        if (_pending != Pending::None) return;
        // Collecting goes before buying. A true result means that Collect has taken this update,
        // not that a tap went out.
        if (!Collect(contexts)) Buy(contexts);
        return;
    case State::Closing:
        Resolve(contexts);
        // The world counts as closed only when its flag and the saved properties are both gone.
        // While only the properties remain, the player waits and does not tap again.
        if (!game.isIdleWorld() && !game.hasIdleRevertProperties()) {
            Print("close: " + Status(contexts));
            _state = State::Done;
            return;
        }
        if (game.isIdleWorld() && _pending == Pending::None) Close(contexts);
        return;
    case State::Done: return;
    }
}

template <class TView>
TView* IdleAutoPlayer::LinkedView(GameEntity* entity) {
    // A null entity is turned away first, or a view whose own link is null would match it.
    if (entity == nullptr) return nullptr;
    for (TView* view : engine::GameObject::FindObjectsOfType<TView>())
        if (view->LinkedEntity() == entity) return view;
    return nullptr;
}

bool IdleAutoPlayer::ReportLinked(Contexts& contexts) {
    int islands = 0, areas = 0, structures = 0;
    for (GameEntity* island : contexts.game->GetGroup(GameMatcher::IdleIslandLoaded()).GetEntities()) {
        auto* view = island->hasView() ? dynamic_cast<IdleIslandView*>(island->view().Value) : nullptr;
        // The islands come in as their templates load: wait for all of them.
        if (view == nullptr || view->LinkedEntity() != island) return false;
        ++islands;
        areas += view->linkedAreas();
        structures += view->linkedStructures();
    }
    // Without this check a world with no island loaded would report zeros and, since Update stops
    // calling after a true result, would not report again.
    if (islands == 0) return false;
    Print("world: " + std::to_string(islands) + " islands, " + std::to_string(areas) + " areas, " +
          std::to_string(structures) + " structures linked");
    return true;
}

// Inside the switch, return keeps the action pending for another look, while break leads to the
// bottom and frees the slot. A purchase or collection without a result after RetryFrames is
// dropped silently, and a later Collect or Buy chooses anew.
void IdleAutoPlayer::Resolve(Contexts& contexts) {
    if (_pending == Pending::None) return;
    GameEntity* e = _pendingEntity;
    const bool late = engine::Time::frameCount() - _pendingFrame >= RetryFrames;
    switch (_pending) {
    case Pending::Buy:
        // An entity that is gone or has lost its level can no longer be compared, so the action is
        // given up. The order matters: the component may be asked for only on an entity that
        // exists and is enabled.
        if (e == nullptr || !e->isEnabled() || !e->hasIdleStructureLevel()) break;
        if (e->idleStructureLevel().Value == _pendingLevel) {
            if (!late) return;
            break;
        }
        {
            const auto& b = e->idleBuilding();
            Print("buy " + std::to_string(b.IslandIndex) + "-" + std::to_string(b.AreaIndex) + "-" +
                  std::to_string(b.BuildingIndex) + " level " + std::to_string(e->idleStructureLevel().Value) +
                  ": cost " + std::to_string(_pendingCost) + ", balance " + std::to_string(Balance()));
        }
        _lastProgressFrame = engine::Time::frameCount();
        break;
    case Pending::Collect:
        if (e == nullptr || !e->isEnabled() || !e->hasIdleLastCollected()) break;
        // A collection shows as a change of the area's last-collected time. Collect notes -1 for
        // an area without one, so the first time to appear counts as a change.
        if (e->idleLastCollected().Value.Ticks() == _pendingCollectTicks) {
            if (!late) return;
            break;
        }
        {
            const auto& a = e->idleArea();
            const int amount = contexts.game->hasIdleCollectCurrency() ? contexts.game->idleCollectCurrency().Value : 0;
            Print("collect " + std::to_string(a.IslandIndex) + "-" + std::to_string(a.AreaIndex) + ": +" +
                  std::to_string(amount) + ", balance " + std::to_string(Balance()) + ", total " +
                  std::to_string(Total(contexts)));
        }
        _lastProgressFrame = engine::Time::frameCount();
        break;
    case Pending::CollectAll:
        // The video plays first: its result may take a while.
        if (Total(contexts) == _pendingTotal) {
            // This wait is StuckFrames instead of RetryFrames. Giving up also sets
            // _collectAllDone, so Collect goes on with the single bubbles and does not ask for the
            // video again.
            if (engine::Time::frameCount() - _pendingFrame < StuckFrames) return;
            Print("collect all: the video did not pay");
            _collectAllDone = true;
            break;
        }
        {
            const int amount = contexts.game->hasIdleCollectCurrency() ? contexts.game->idleCollectCurrency().Value : 0;
            const int multiplier = IdleService::Config() ? IdleService::Config()->CollectAllMultiplier() : 1;
            Print("collect all: +" + std::to_string(amount) + " (x" + std::to_string(multiplier) + "), balance " +
                  std::to_string(Balance()) + ", total " + std::to_string(Total(contexts)));
        }
        _collectAllDone = true;
        _lastProgressFrame = engine::Time::frameCount();
        break;
    case Pending::Open:
    // Update reads the success of closing from the game's flags; here the request only runs out,
    // so that it can be made again.
    case Pending::Close:
        if (!late) return;
        break;
    case Pending::None: break;
    }
    _pending = Pending::None;
    _pendingEntity = nullptr;
}

std::optional<engine::Vector2> IdleAutoPlayer::OnScreen(Contexts& contexts, engine::Vector3 world) const {
    engine::Camera* camera = WorldCamera(contexts);
    if (camera == nullptr) return std::nullopt;
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Writing the depth test as a negation also turns away a value that is not a number, besides
    // points behind the camera. The outer tenth of the screen counts as off: at a width of 1000, x
    // must lie between 100 and 900.
    if (!(s.z > 0.0f) || s.x < w * 0.1f || s.x > w * 0.9f || s.y < h * 0.1f || s.y > h * 0.9f) return std::nullopt;
    return engine::Vector2(s.x, s.y);
}

bool IdleAutoPlayer::Moving(Contexts& contexts) const {
    // A flight to a target or back from one, or the world still coasting.
    (void)contexts;
    const auto* world = engine::GameObject::FindObjectOfType<IdleWorldView>();
    // A speed of 1 or less counts as standing still. Without a world view there is nothing to wait
    // for, so the answer is false.
    return world != nullptr && (world->transitioning() || world->velocity().magnitude() > 1.0f);
}

// One tap takes at least two calls: the first remembers the target and the point, and a later one
// taps if the point has moved by less than half a pixel. From (100, 200) to (100.3, 200) it taps;
// to (101, 200) it aims again. False therefore means "not yet" as well as "covered", and callers
// just call again.
bool IdleAutoPlayer::TapObject(const engine::GameObject& target, engine::Vector2 at) {
    engine::EventSystem* events = engine::EventSystem::current();
    // Anything in front of the target also clears the aim, so the two matching looks must follow
    // each other without a covered one between them.
    if (events == nullptr || PressTarget(events->RaycastTop(at)) != &target) {
        _aimTarget = nullptr;
        return false;
    }
    // The same point on the same object a frame ago: nothing slides under it, the tap lands where it is aimed.
    const bool still = _aimTarget == &target && (at - _aimPoint).magnitude() < 0.5f;
    _aimTarget = &target;
    _aimPoint = at;
    if (!still) return false;
    UiScreenPoint::Tap(at);
    _aimTarget = nullptr;
    return true;
}

bool IdleAutoPlayer::TapButton(const UiButtonBase* button) {
    if (!Pressable(button)) return false;
    const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(button->gameObject());
    // Only what lies on the screen can be touched.
    if (!centre || centre->x < 0 || centre->y < 0 || centre->x > static_cast<float>(engine::Screen::width()) ||
        centre->y > static_cast<float>(engine::Screen::height()))
        return false;
    return TapObject(button->gameObject(), *centre);
}

void IdleAutoPlayer::Drag(engine::Vector2 start, engine::Vector2 axis, float pixels, float threshold) {
    // The first move only starts the drag; the second moves by `pixels`; the last, on the spot, lets go
    // without a fling.
    const engine::Vector2 begun = start + axis * (pixels < 0 ? -threshold : threshold);
    // The threshold is spent in the direction of the drag, so the full distance remains after it.
    // From x = 540 with a threshold of 11 and -200 pixels, the drag begins at 529 and ends at 329.
    const engine::Vector2 end = begun + axis * pixels;
    engine::PointerInput::InjectDown(start);
    engine::PointerInput::InjectMove(begun);
    engine::PointerInput::InjectMove(end);
    engine::PointerInput::InjectMove(end);
    engine::PointerInput::InjectUp(end);
    // The content has moved under the finger, so an aim taken earlier no longer holds.
    _aimTarget = nullptr;
}

// Moves the camera by about worldX along the x axis. True means that a drag was injected, false
// that nothing was touched.
bool IdleAutoPlayer::DragWorldBy(Contexts& contexts, float worldX) {
    engine::Camera* camera = WorldCamera(contexts);
    auto* world = engine::GameObject::FindObjectOfType<IdleWorldView>();
    engine::EventSystem* events = engine::EventSystem::current();
    if (camera == nullptr || world == nullptr || events == nullptr) return false;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // One pixel more than the event system's own threshold, so the first move is long enough to
    // start a drag.
    const float threshold = static_cast<float>(events->pixelDragThreshold) + 1.0f;
    const engine::Plane ground(engine::Vector3::up(), engine::Vector3::zero());
    // A row across the middle of the screen where the press lands on empty world.
    for (const float row : {0.5f, 0.6f, 0.4f, 0.7f, 0.3f}) {
        const engine::Vector2 start(w * 0.5f, h * row);
        if (PressTarget(events->RaycastTop(start)) != &world->gameObject()) continue;
        const engine::Vector3 a = PlaneExtensions::GetInputPosition(ground, *camera, start);
        const engine::Vector3 b = PlaneExtensions::GetInputPosition(ground, *camera, start + engine::Vector2(1, 0));
        // The ground distance covered by one screen pixel, measured between two neighbouring
        // pixels cast onto the plane y = 0. It is taken on the row of the press, because
        // perspective makes it differ from row to row. At 0.02 per pixel, moving the camera by 5
        // needs -250 pixels.
        const float perPixel = b.x - a.x;
        // Keeps the division below away from zero, negative and undefined distances; the next row
        // is tried instead.
        if (!(perPixel > 1e-5f)) continue;
        // The world follows the finger: a drag of p pixels moves the camera by −p × perPixel.
        const float limit = w * 0.4f - threshold;
        // The limit keeps the finger on the screen. At a width of 1080 and a threshold of 11 it is
        // 421, so a drag from 540 ends at 972 at the furthest. A longer way takes several drags
        // over later calls.
        const float pixels = std::clamp(-worldX / perPixel, -limit, limit);
        if (std::abs(pixels) < 2.0f) return false;
        Drag(start, {1, 0}, pixels, threshold);
        return true;
    }
    return false;
}

// True means that the button may be tapped now. That includes the cases that cannot be judged
// here, such as a missing viewport, where TapButton has the last word. False means wait: a drag
// was just made, is still going on or cannot start.
bool IdleAutoPlayer::ScrollIntoView(engine::ScrollRect* list, const UiButtonBase& button) {
    engine::EventSystem* events = engine::EventSystem::current();
    const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(button.gameObject());
    engine::RectTransform* viewport = list != nullptr ? list->viewport() : nullptr;
    if (viewport == nullptr)
        viewport = list != nullptr ? dynamic_cast<engine::RectTransform*>(&list->transform()) : nullptr;
    if (events == nullptr || !centre || viewport == nullptr) return true;
    engine::Vector3 corners[4];
    viewport->GetWorldCorners(corners);
    const float low = corners[0].y, high = corners[2].y;
    // A viewport 1000 high gets a margin of 80, one 200 high a margin of 50, so a short list still
    // keeps a band in which the button counts as visible.
    const float margin = std::min(80.0f, (high - low) * 0.25f);
    if (centre->y >= low + margin && centre->y <= high - margin) return true;
    // The list cannot be null here: without one the viewport stayed null and the method has
    // already returned.
    if (list->isDragging()) return false;
    // A drag on the list's left edge (away from the buttons) that moves the card toward the list's middle.
    const float threshold = static_cast<float>(events->pixelDragThreshold) + 1.0f;
    const float limit = (high - low) * 0.4f - threshold;
    const float pixels = std::clamp((low + high) * 0.5f - centre->y, -limit, limit);
    const float sign = pixels < 0 ? -1.0f : 1.0f;
    // Centres the whole stroke on the list's middle. With a viewport from 400 to 1400, a button at
    // 300 and a threshold of 11, the wanted 600 pixels are limited to 389; the finger starts at
    // 700 and ends at 1100, evenly about 900.
    const engine::Vector2 start(corners[0].x + 40.0f, (low + high) * 0.5f - pixels * 0.5f - sign * threshold * 0.5f);
    if (engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(events->RaycastTop(start)) != &list->gameObject())
        return false;
    Drag(start, {0, 1}, pixels, threshold);
    return false;
}

// True only when the tap has gone out. While the world moves nothing is tried, because a point
// worked out now would no longer lie on the object when the tap lands.
bool IdleAutoPlayer::TapInWorld(Contexts& contexts, const engine::GameObject& target, engine::Vector3 world,
                                std::initializer_list<engine::Vector3> offsets) {
    if (Moving(contexts)) return false;
    // The first of the points that the event system finds on the object (others may stand in front).
    engine::EventSystem* events = engine::EventSystem::current();
    for (const engine::Vector3 offset : offsets) {
        const std::optional<engine::Vector2> at = OnScreen(contexts, world + offset);
        if (at && events != nullptr && PressTarget(events->RaycastTop(*at)) == &target) return TapObject(target, *at);
    }
    engine::Camera* camera = WorldCamera(contexts);
    if (camera == nullptr) return false;
    // Off screen or covered: drag the world until the object stands in the middle of the screen.
    const engine::Plane ground(engine::Vector3::up(), engine::Vector3::zero());
    const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f);
    const engine::Vector3 centre = PlaneExtensions::GetInputPosition(ground, *camera, middle);
    // Only the x axis is corrected. The result is not needed: a later call looks again from
    // wherever the camera has come to rest.
    DragWorldBy(contexts, world.x - centre.x);
    return false;
}

// Used to leave a selected area by touching the world itself. Callers ignore the result and come
// back until no area is selected.
bool IdleAutoPlayer::TapEmptyWorld(Contexts& contexts) {
    auto* world = engine::GameObject::FindObjectOfType<IdleWorldView>();
    if (world == nullptr || Moving(contexts)) return false;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) return false;
    for (const float row : {0.75f, 0.65f, 0.55f, 0.45f})
        for (const float column : {0.5f, 0.2f, 0.8f}) {
            const engine::Vector2 at(w * column, h * row);
            // The fixed search order brings up the same point on the next call as long as nothing
            // new covers it, which TapObject needs in order to see a steady aim.
            if (PressTarget(events->RaycastTop(at)) == &world->gameObject()) return TapObject(world->gameObject(), at);
        }
    return false;
}

// True means that this update belongs to the button, even if no tap went out. False comes only
// when the scene has no such button, and Collect then turns to the bubbles.
bool IdleAutoPlayer::CollectAll(Contexts& contexts) {
    auto* button = engine::GameObject::FindObjectOfType<IdleCollectAllButton>();
    if (button == nullptr) return false;
    // The sheet may cover the button: it goes first.
    if (contexts.game->hasIdleAreaSelected()) {
        TapEmptyWorld(contexts);
        return true;
    }
    if (!contexts.app->isRewardedVideoAvailable()) return true;
    if (TapButton(button->_button.Get(button->gameObject()))) {
        Request(Pending::CollectAll, nullptr);
        _pendingTotal = Total(contexts);
    }
    return true;
}

bool IdleAutoPlayer::Collect(Contexts& contexts) {
    GameContext& game = *contexts.game;
    const auto& ready = game.GetGroup(GameMatcher::IdleAreaReadyToCollect()).GetEntities();
    if (ready.empty()) return false;
    if (!_collectAllDone && engine::Time::unscaledTime() - _startedAt >= CollectAllAfter && CollectAll(contexts))
        return true;
    for (GameEntity* area : ready) {
        IdleAreaWorldUiView* bubble = area->hasIdleArea() ? LinkedView<IdleAreaWorldUiView>(area) : nullptr;
        // Areas without a linked bubble are passed over; the first one that has a bubble decides
        // what this update does.
        if (bubble == nullptr) continue;
        // Bubbles hide while an area is selected: back to the free world first.
        if (game.hasIdleAreaSelected()) {
            TapEmptyWorld(contexts);
            return true;
        }
        // Returning true keeps Buy from running while the bubble is hidden.
        if (!bubble->visible()) return true;
        if (TapInWorld(contexts, bubble->gameObject(), bubble->transform().position(), {engine::Vector3::zero()})) {
            Request(Pending::Collect, area);
            _pendingCollectTicks = area->hasIdleLastCollected() ? area->idleLastCollected().Value.Ticks() : -1;
        }
        return true;
    }
    return false;
}

// Works toward one purchase over many updates: leave another area's sheet, tap the right plot,
// scroll to the card, tap its button. The building is chosen afresh on each call and the step
// follows from the game's state, so an interrupted attempt picks up wherever the world stands.
bool IdleAutoPlayer::Buy(Contexts& contexts) {
    GameContext& game = *contexts.game;
    GameEntity* cheapest = nullptr;
    for (GameEntity* b : game.GetGroup(GameMatcher::IdleBuilding()).GetEntities()) {
        if (!b->isIdleStructureUpgradable() || !b->isIdleStructureUnlockable() ||
            !IdleService::IsIdleStructureAffordable(*b))
            continue;
        // The strict comparison keeps the first of equal costs: of 50, 30 and 30 the second
        // building is taken.
        if (cheapest == nullptr || b->idleCurrencyCosts().Value < cheapest->idleCurrencyCosts().Value) cheapest = b;
    }
    if (cheapest == nullptr) return false;
    const auto& b = cheapest->idleBuilding();
    // A purchase's show (the camera on the structure, the new level growing in) reopens the sheet itself.
    if (game.hasIdleCameraTargetPosition() && !game.hasIdleAreaSelected()) return true;
    const bool selected = game.hasIdleAreaSelected() && game.idleAreaSelected().IslandIndex == b.IslandIndex &&
                          game.idleAreaSelected().AreaIndex == b.AreaIndex;
    if (selected) {
        // The card's buy button on the sheet, once the sheet has slid in.
        auto* sheet = engine::GameObject::FindObjectOfType<IdleBuildUiView>();
        IdleBuildingUiView* card = LinkedView<IdleBuildingUiView>(cheapest);
        if (sheet == nullptr || !sheet->shown() || sheet->sliding() || card == nullptr) return true;
        UiButtonBase* buy = card->_buyButton.Get(card->gameObject());
        if (buy != nullptr && !ScrollIntoView(sheet->_areaItemsScrollRect.Get(sheet->gameObject()), *buy)) return true;
        if (TapButton(buy)) {
            Request(Pending::Buy, cheapest);
            // This must still be the old level, since Resolve takes any other value as proof of
            // the purchase. The cost is noted along with it because the report is printed only
            // after the level has changed.
            _pendingLevel = cheapest->hasIdleStructureLevel() ? cheapest->idleStructureLevel().Value : 0;
            _pendingCost = cheapest->idleCurrencyCosts().Value;
        }
        return true;
    }
    // Its area's plot (the sheet slides in with the card); another area's sheet goes first.
    if (game.hasIdleAreaSelected()) {
        TapEmptyWorld(contexts);
        return true;
    }
    IdleAreaView* area = LinkedView<IdleAreaView>(game.GetEntityWithIdleArea(b.IslandIndex, b.AreaIndex));
    // Points of the plot away from the bubble above its middle.
    if (area != nullptr)
        TapInWorld(contexts, area->gameObject(), area->transform().position(),
                   {{0, 0.3f, -4.0f}, {-3.0f, 0.3f, -4.0f}, {3.0f, 0.3f, -4.0f}, {0, 0.3f, 4.0f}});
    return true;
}

bool IdleAutoPlayer::Close(Contexts& contexts) {
    auto* button = engine::GameObject::FindObjectOfType<IdleWorldCloseButton>();
    // The back arrow as a player taps it; a run whose button cannot be reached still ends.
    if (button != nullptr && TapButton(button->button())) {
        Request(Pending::Close, nullptr);
        return true;
    }
    // The fallback waits for four times RetryFrames without progress and then creates the close
    // request itself. Restarting the count spaces any further requests by the same wait.
    if (engine::Time::frameCount() - _lastProgressFrame > RetryFrames * 4) {
        Print("close: the back arrow could not be tapped");
        contexts.game->CreateEntity()->isIdleCloseWorld(true);
        Request(Pending::Close, nullptr);
        _lastProgressFrame = engine::Time::frameCount();
    }
    return false;
}

}  // namespace corvane
