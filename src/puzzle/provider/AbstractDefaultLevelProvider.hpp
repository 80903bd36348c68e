#pragma once

#include <string>

#include "level/ILevelProvider.hpp"
#include "tween/Tween.hpp"

namespace engine {
class AssetReference;
}

namespace ecs {
template <class TEntity>
class Group;
}

namespace corvane {

class Contexts;
class GameEntity;

// The common part of a level provider: the clean-up of a level's entities (those made with CreateGameEntity),
// the start stamp, and the level-end presentation: confetti, haptics, sounds and the complete or fail popup
// after configured delays. At most one confetti action and one popup action are pending at a time; the next
// level's CleanUp and OnLevelStart cancel both, so a level left early never shows a stale popup.
class AbstractDefaultLevelProvider : public ILevelProvider {
public:
    explicit AbstractDefaultLevelProvider(Contexts& contexts);
    ~AbstractDefaultLevelProvider() override;
    AbstractDefaultLevelProvider(const AbstractDefaultLevelProvider&) = delete;
    AbstractDefaultLevelProvider& operator=(const AbstractDefaultLevelProvider&) = delete;

    void CleanUp() override;
    void OnLevelStart(int level) override;
    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;

    // Whether a confetti or popup action is still waiting (diagnostics and tests).
    bool HasPendingParticles() const;
    bool HasPendingLevelEnd() const;

protected:
    // A new Game entity flagged CleanUpWithLevel: CleanUp marks it destroyed at the next level start.
    virtual GameEntity* CreateGameEntity();
    virtual void PlayLevelCompleteParticles();
    // Popups by built-in or addressable name are created asynchronously; by reference at once.
    virtual void OpenDefaultCompletePopup(const std::string& assetName);
    virtual void OpenDefaultCompletePopup(engine::AssetReference* reference);
    virtual void OpenDefaultFailPopup(const std::string& assetName);
    virtual void OpenDefaultFailPopup(engine::AssetReference* reference);

    // Schedules the level-end action after `delay` seconds, replacing a pending one.
    void ScheduleLevelEnd(float delay, bool complete, std::function<void()> openPopup);
    void CancelPending();

    Contexts& _contexts;
    tween::Tween _levelEndTween;
    tween::Tween _delayedParticles;
    ecs::Group<GameEntity>& _gameEntities;
};

}  // namespace corvane
