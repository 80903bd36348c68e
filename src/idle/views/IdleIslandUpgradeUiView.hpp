#pragma once

#include "events/game/IIdleLevelCostsListener.hpp"
#include "idle/views/IdleVideoStructureUiView.hpp"

namespace corvane {

// The card of an island upgrade: a watched video buys the next level while the upgrade is still
// upgradable; it shows the area's decoration progress beside its level.
class IdleIslandUpgradeUiView : public engine::Cloneable<IdleIslandUpgradeUiView, IdleVideoStructureUiView>,
                                public IIdleLevelCostsListener {
public:
    IdleIslandUpgradeUiView() = default;
    IdleIslandUpgradeUiView(const IdleIslandUpgradeUiView& other)
        : Cloneable(other),
          _levelCostProgress(other._levelCostProgress),
          _levelCostProgressImage(other._levelCostProgressImage) {}

    WidgetRef<UiLabel> _levelCostProgress;
    WidgetRef<engine::Image> _levelCostProgressImage;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void SetDecorationProgress(int32_t progress, int32_t goal) override;
    // What a watched video buys, through the structure's entity (the card may be gone by then).
    static void OnVideoWatched(GameEntity& upgrade);
    void OnIdleLevelCosts(GameEntity&, int32_t) override {}

protected:
    void OnDestroy() override;
    void UpdateLevel() override;
    void OnBuy() override;

private:
    bool _listening = false;
};

}  // namespace corvane
