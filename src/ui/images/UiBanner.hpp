#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "events/app/IAnyActiveGameListener.hpp"
#include "events/app/IAnyActiveGameRemovedListener.hpp"
#include "events/app/IAnySafeAreaListener.hpp"
#include "ui/listeners/AppListenerEntity.hpp"

namespace corvane {

class AdService;
class AppEntity;
class Contexts;

// The strip that reserves room for the banner advertisement at the bottom of the game canvas (the ad service
// draws the advertisement itself). It shows only while a game is active and ads are not disabled, and takes
// its height in screen pixels, converted to canvas units on each safe-area change.
class UiBanner : public engine::Cloneable<UiBanner, engine::Behaviour>,
                 public IAnyActiveGameListener,
                 public IAnyActiveGameRemovedListener,
                 public IAnySafeAreaListener {
public:
    int Height = 150;

    UiBanner() = default;
    UiBanner(const UiBanner& other) : Cloneable(other), Height(other.Height) {}

    void OnAnyActiveGame(AppEntity& entity) override;
    void OnAnyActiveGameRemoved(AppEntity& entity) override;
    void OnAnySafeArea(AppEntity& entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;
    virtual void UpdateVisible();
    virtual void SetBannerBackgroundColor(engine::Color color);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AppListenerEntity _listener;
    Contexts* _contexts = nullptr;
    AdService* _adService = nullptr;
};

}  // namespace corvane
