#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerUpHandler.hpp"
#include "services/config/XpromoEntry.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/WidgetRef.hpp"

#include "engine/VideoPlayer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane {

// The main menu's cross-promotion tile: it plays the promotion clips of the maker's other games one after
// another, from a random one, with the game's name, and opens the game's store page when tapped (after the
// tap is tracked). It never promotes this game, stays hidden when ads are off or nothing is left to show, and
// stays invisible, moved off its place, in the player's first session; later it slides in after ShowDelay.
class XpromoView : public engine::Cloneable<XpromoView, engine::Behaviour>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    WidgetRef<engine::VideoPlayer> VideoPlayer;
    WidgetRef<UiLabel> Title;
    WidgetRef<engine::CanvasGroup> CanvasGroup;
    engine::Vector3 ShowAnimationPositionOffset{600.0f, -400.0f, 0.0f};
    engine::Vector3 ShowAnimationRotationOffset{0.0f, 0.0f, -180.0f};
    float ShowDelay = 0.5f;

    XpromoView() = default;
    XpromoView(const XpromoView& other);
    XpromoView& operator=(const XpromoView&) = delete;

    void ShowXpromoEntry(const XpromoEntry& entry);
    void ShowAnimation();
    void OnVideoComplete();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    const std::vector<XpromoEntry>& Entries() const { return _xpromoEntries; }
    int CurrentEntry() const { return _currentEntry; }
    static constexpr const char* StoreUrlPrefix = "market://details?id=";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Vector2 _initialPosition;
    engine::Vector3 _initialRotation;
    engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    std::vector<XpromoEntry> _xpromoEntries;
    int _currentEntry = 0;
    tween::Sequence _showTween;
};

}  // namespace corvane
