#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "events/Event.hpp"
#include "events/app/IAnyRewardedVideoAvailableListener.hpp"
#include "events/app/IAnyRewardedVideoAvailableRemovedListener.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
}

namespace corvane {
class AppEntity;
class UiButton;
class UiButtonBase;
}  // namespace corvane

namespace Qor {

// A press that first shows an ad: in rewarded mode the listeners run only when the video's reward was earned,
// in interstitial mode when the interstitial step is over, whatever it showed; any other mode is a plain
// button. It follows whether a rewarded video is loaded and hides its ad marker while ads are disabled. A
// press while its ad runs does nothing. Users subscribe here, not on the wrapped button.
class AdButton : public engine::Cloneable<AdButton, engine::Behaviour>,
                 public corvane::IAnyRewardedVideoAvailableListener,
                 public corvane::IAnyRewardedVideoAvailableRemovedListener {
public:
    enum class AdType { Rewarded = 0, Interstitial = 1 };

    AdButton() = default;
    AdButton(const AdButton& other)
        : Cloneable(other),
          _adType(other._adType),
          _adTrigger(other._adTrigger),
          _adIcon(other._adIcon),
          _button(other._button) {}
    ~AdButton() override;

    AdType _adType = AdType::Rewarded;
    std::string _adTrigger;
    corvane::WidgetRef<engine::Image> _adIcon;
    corvane::WidgetRef<corvane::UiButton> _button;

    // The handle RemoveClickListener takes (callbacks cannot be compared).
    events::Connection AddClickListener(std::function<void()> listener);
    void RemoveClickListener(events::Connection connection);
    void RemoveAllClickListeners();

    bool IsEnabled() const;
    void IsEnabled(bool value);
    bool IsInteractable() const;
    void IsInteractable(bool value);

    bool pending() const { return _pending; }

    void OnAnyRewardedVideoAvailable(corvane::AppEntity& entity) override;
    void OnAnyRewardedVideoAvailableRemoved(corvane::AppEntity& entity) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    corvane::UiButton* Button() const;
    void OnPressed(corvane::UiButtonBase& button);
    void OnAdsDisabledChanged();

    corvane::AppEntity* _appListener = nullptr;
    events::Event<> _onClick;
    events::Connection _adsDisabledConnection;
    bool _pending = false;
};

}  // namespace Qor
