#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "events/game/IIdleStructureConfigListener.hpp"
#include "events/game/IIdleStructureLevelListener.hpp"
#include "events/game/IIdleStructureMaxLevelListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace engine {
class GameObject;
class AssetReference;
}  // namespace engine

namespace corvane {

// A building, decoration or island upgrade in the world: shows the model of the structure's level and,
// for every level change after the first, plays the level-up show: the build sheet closes, the camera flies
// to the structure, after a second the old model goes and the new one grows in with sound and a haptic,
// then the camera returns and the sheet reopens. The members say where the models come from and how they
// grow in.
class IdleStructureView : public StavoView,
                          public IIdleStructureLevelListener,
                          public IIdleStructureMaxLevelListener,
                          public IIdleStructureConfigListener {
public:
    static constexpr float ShowPauseSeconds = 1.0f;

    IdleStructureView() = default;
    IdleStructureView(const IdleStructureView& other) : StavoView(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;

    void OnIdleStructureLevel(GameEntity& entity, int32_t level) override;
    void OnIdleStructureMaxLevel(GameEntity&, int32_t) override {}
    void OnIdleStructureConfig(GameEntity&, const std::shared_ptr<IdleStructureConfig>&) override {}

    // The model shown now (none before the first one).
    engine::GameObject* Visuals() const { return _visuals.get(); }
    bool showPlaying() const { return _spawnAnimation.IsActive(); }
    bool linked() const { return _linked; }

protected:
    // The template of a level's model, or none.
    virtual engine::GameObject* GetPrefab(int32_t level) = 0;
    // Prepares a fresh model instance.
    virtual void OnSpawn(engine::GameObject& visuals) = 0;
    // Appends the model's grow-in to the level-up show.
    virtual void AppendSpawnAnimation(tween::Sequence& sequence, engine::GameObject& visuals) = 0;

    void OnDestroy() override;

    // Loads a template synchronously, releasing the handle's earlier load first (logged once when missing).
    static engine::GameObject* LoadTemplate(const engine::AssetReference& reference,
                                            engine::AsyncOperationHandle<engine::GameObject*>& handle);
    // Loads a per-level model reference (none for an invalid key or a level past the list, logged once).
    static engine::GameObject* LoadLevelModel(const std::vector<engine::AssetReference>* refs, int32_t level,
                                              engine::AsyncOperationHandle<engine::GameObject*>& handle);
    // The grow-in of decorations and island upgrades: every direct child of the model from nothing to full
    // size along the spawn curve.
    static void AppendChildrenGrowIn(tween::Sequence& sequence, engine::GameObject& visuals);
    // The grow-in tween along the configured spawn curve, calling `scale` with the curve's value.
    static tween::Tween GrowIn(std::function<void(float)> scale);

    tween::Sequence _spawnAnimation;

private:
    void RemoveListeners();

    engine::ObjectRef<engine::GameObject> _visuals;
    bool _playAnimation = false;
    bool _linked = false;
};

}  // namespace corvane
