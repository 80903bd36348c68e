#pragma once

#include <memory>
#include <set>

#include "engine/Behaviour.hpp"
#include "events/app/IAnyGameReadyListener.hpp"
#include "events/app/IAnyProgressListener.hpp"
#include "events/app/IAnySplashScreenBlockersListener.hpp"

namespace ecs {
template <class TEntity>
class Group;
}

namespace corvane {

class AppContext;
class AppEntity;
class ProgressSlider;

// The splash screen's behaviour: shows the mean loading progress on its slider, steps aside while a start-up
// popup blocks it and goes away for good when the game is ready.
class SplashScreenView : public engine::Behaviour,
                         public IAnyProgressListener,
                         public IAnyGameReadyListener,
                         public IAnySplashScreenBlockersListener {
public:
    // The progress slider (set up with the splash screen object); may be null.
    ProgressSlider* Slider = nullptr;

    void OnEnable() override;
    void OnDestroy() override;

    void OnAnyProgress(AppEntity& entity, float value) override;
    void OnAnyGameReady(AppEntity& entity) override;
    void OnAnySplashScreenBlockers(AppEntity& entity,
                                   const std::shared_ptr<std::set<SplashScreenBlockerReason>>& value) override;

    // Shows a progress value; NaN leaves the slider as it is.
    void UpdateProgress(float progress);

private:
    void Init();
    void ShowCurrentProgress();

    AppContext* _context = nullptr;
    ecs::Group<AppEntity>* _progressGroup = nullptr;
    AppEntity* _listener = nullptr;
};

}  // namespace corvane
