/*
 * Shows one promotion entry at a time on a tile and moves to the next when its clip ends. Awake
 * records the resting pose, builds the entry list and subscribes to the video player; OnEnable
 * then picks an entry and starts the entrance, which depends on both the list and the pose.
 * OnVideoComplete advances _currentEntry, and OnPointerClick uses the same index, so a tap opens
 * the game on display. OnDisable stops the clip and the entrance, and the next OnEnable starts
 * both afresh.
 */
#include "ui/xpromo/XpromoView.hpp"

#include <cmath>

#include "app/CorvaneService.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/VideoPlayer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/random/RandomService.hpp"
#include "services/standins/AdService.hpp"
#include "services/tracking/XpromoTrackingExtension.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane {

namespace {

// Maps an angle into the range from 0 up to 360. fmod keeps the sign of its input, hence the
// correction: 450 gives 90, while -90 stays -90 and becomes 270.
float Positive(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Only the references and the settings are copied. The pose and the entry list stay at their
// defaults until the copy's own Awake fills them.
XpromoView::XpromoView(const XpromoView& other)
    : engine::Cloneable<XpromoView, engine::Behaviour>(other),
      VideoPlayer(other.VideoPlayer),
      Title(other.Title),
      CanvasGroup(other.CanvasGroup),
      ShowAnimationPositionOffset(other.ShowAnimationPositionOffset),
      ShowAnimationRotationOffset(other.ShowAnimationRotationOffset),
      ShowDelay(other.ShowDelay) {}

void XpromoView::Awake() {
    // The resting pose has to be read before ShowAnimation moves the tile off its place, since the
    // entrance ends at these values.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) _initialPosition = rect->anchoredPosition();
    const engine::Vector3 euler = transform().localEulerAngles();
    _initialRotation = {Positive(euler.x), Positive(euler.y), Positive(euler.z)};
    _initialScale = transform().localScale();
    _xpromoEntries.clear();
    ConfigContext& config = *Contexts::sharedInstance().config;
    if (config.hasServiceConfig() && config.serviceConfig().value) {
        for (const XpromoEntry& entry : config.serviceConfig().value->XpromoEntries())
            if (entry.GooglePlayAppId != engine::Application::identifier()) _xpromoEntries.push_back(entry);
    }
    // Subscribed with this as the key, which OnDestroy uses to remove the handler before the view
    // is gone.
    if (engine::VideoPlayer* player = VideoPlayer.Get(gameObject()))
        player->loopPointReached.Subscribe(this, [this](engine::VideoPlayer&) { OnVideoComplete(); });
}

void XpromoView::OnEnable() {
    // Nothing to show, or ads switched off: the tile keeps out of the way.
    if (AdService::Instance().AdsDisabled() || _xpromoEntries.empty()) {
        gameObject().SetActive(false);
        return;
    }
    // Without a random service the first entry is shown. The index is used unchecked below, so the
    // empty list must have returned above.
    _currentEntry = RandomService::View ? RandomService::View->Int(0, static_cast<int32_t>(_xpromoEntries.size())) : 0;
    ShowXpromoEntry(_xpromoEntries[static_cast<std::size_t>(_currentEntry)]);
    ShowAnimation();
}

void XpromoView::OnDisable() {
    if (engine::VideoPlayer* player = VideoPlayer.Get(gameObject())) player->Stop();
    _showTween.Kill();
}

void XpromoView::OnDestroy() {
    if (engine::VideoPlayer* player = VideoPlayer.Get(gameObject())) player->loopPointReached.Unsubscribe(this);
}

void XpromoView::OnApplicationPause(bool paused) {
    engine::VideoPlayer* player = VideoPlayer.Get(gameObject());
    // Only the return from a pause is handled, and only for an active tile, so a hidden one
    // doesn't start playing.
    if (!paused && player && isActiveAndEnabled()) player->Play();
}

void XpromoView::ShowXpromoEntry(const XpromoEntry& entry) {
    if (engine::VideoPlayer* player = VideoPlayer.Get(gameObject())) {
        // The old clip is stopped before its name is replaced, and Play then starts the new one.
        player->Stop();
        player->clip.Name = entry.VideoClip;
        player->Play();
    }
    if (UiLabel* title = Title.Get(gameObject())) title->SetText(entry.Name);
}

void XpromoView::ShowAnimation() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // The start pose is applied at once, before the delay runs, so the tile isn't seen in its
    // resting place first. With the default offset a tile resting at (0, 0) starts at (600, -400).
    if (rect)
        rect->SetAnchoredPosition(_initialPosition +
                                  engine::Vector2(ShowAnimationPositionOffset.x, ShowAnimationPositionOffset.y));
    transform().SetLocalEulerAngles(ShowAnimationRotationOffset);
    engine::CanvasGroup* group = CanvasGroup.Get(gameObject());
    if (group) group->SetAlpha(0.0f);
    // Returning here leaves the tile shifted, turned and at alpha 0, with no tween to bring it in.
    if (CorvaneService::Instance().IsFirstSession()) return;

    _showTween.Kill();
    engine::ObjectRef<engine::RectTransform> rectRef(rect);
    engine::ObjectRef<engine::CanvasGroup> groupRef(group);
    engine::ObjectRef<XpromoView> self(this);
    const engine::Vector3 from = ShowAnimationRotationOffset;
    const engine::Vector3 to = _initialRotation;
    // With the default ShowDelay of 0.5 all three parts start at 0.65 seconds. The fade ends at
    // 0.95, the move and the turn at 1.45.
    const float start = ShowDelay + 0.15f;
    _showTween = tween::Tweens::NewSequence();
    _showTween.Insert(start,
                      tween::Tweens::To([rectRef] { return rectRef ? rectRef->anchoredPosition() : engine::Vector2(); },
                                        [rectRef](engine::Vector2 p) {
                                            if (rectRef) rectRef->SetAnchoredPosition(p);
                                        },
                                        _initialPosition, 0.8f)
                          .SetEase(tween::Ease::OutExpo));
    // Tweens a fraction from 0 to 1 and blends each angle by it, so the turn follows the plain
    // numbers and doesn't pick a shorter way round. From -180 to 0, a fraction of 0.25 gives -135.
    _showTween.Insert(start, tween::Tweens::To([] { return 0.0f; },
                                               [self, from, to](float t) {
                                                   if (self)
                                                       self->transform().SetLocalEulerAngles(
                                                           {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                                            from.z + (to.z - from.z) * t});
                                               },
                                               1.0f, 0.8f)
                                 .SetEase(tween::Ease::OutExpo));
    _showTween.Insert(start, tween::Tweens::To([groupRef] { return groupRef ? groupRef->alpha() : 0.0f; },
                                               [groupRef](float a) {
                                                   if (groupRef) groupRef->SetAlpha(a);
                                               },
                                               1.0f, 0.3f));
    _showTween.SetUpdate(true);
    _showTween.SetLink(this);
}

void XpromoView::OnVideoComplete() {
    if (_xpromoEntries.empty()) return;
    // Wraps to the start after the last entry. With a single entry (0 + 1) % 1 is 0, so the same
    // clip is started again.
    _currentEntry = (_currentEntry + 1) % static_cast<int>(_xpromoEntries.size());
    ShowXpromoEntry(_xpromoEntries[static_cast<std::size_t>(_currentEntry)]);
}

// Scaled from the resting size rather than the current one, so repeated presses don't shrink the
// tile further.
void XpromoView::OnPointerDown(engine::PointerEventData&) { transform().SetLocalScale(_initialScale * 0.95f); }

void XpromoView::OnPointerUp(engine::PointerEventData&) { transform().SetLocalScale(_initialScale); }

void XpromoView::OnPointerClick(engine::PointerEventData&) {
    if (_xpromoEntries.empty()) return;
    const XpromoEntry entry = _xpromoEntries[static_cast<std::size_t>(_currentEntry)];
    const std::string store = StoreUrlPrefix + entry.GooglePlayAppId;
    // Holds its own copy of the address, so it stays valid after this method returns and still
    // names the tapped game if a clip end has moved _currentEntry on.
    auto open = [store] { engine::Application::OpenURL(store); };
    if (ITracking* tracking = CorvaneService::Instance().GetTracking()) {
        XpromoTrackingExtension::TrackXpromo(*tracking, entry, open);
    } else {
        open();
    }
}

}  // namespace corvane
