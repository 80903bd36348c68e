#pragma once

#include "idle/views/IdleStructureView.hpp"

namespace corvane {

// A decoration in the world: one model per level from the idle catalog (nothing at level 0); a new level's
// parts grow in one by one.
class IdleDecorationView : public engine::Cloneable<IdleDecorationView, IdleStructureView> {
public:
    IdleDecorationView() = default;
    IdleDecorationView(const IdleDecorationView& other) : Cloneable(other) {}

protected:
    engine::GameObject* GetPrefab(int32_t level) override;
    void OnSpawn(engine::GameObject&) override {}
    void AppendSpawnAnimation(tween::Sequence& sequence, engine::GameObject& visuals) override {
        AppendChildrenGrowIn(sequence, visuals);
    }
    void OnDestroy() override;

private:
    engine::AsyncOperationHandle<engine::GameObject*> _decorationOperationHandle;
};

}  // namespace corvane
