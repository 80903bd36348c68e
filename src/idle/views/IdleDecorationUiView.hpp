#pragma once

#include "events/game/IIdleAdCostsListener.hpp"
#include "events/game/IIdleStructureAdsWatchedListener.hpp"
#include "idle/views/IdleVideoStructureUiView.hpp"

namespace corvane {

// The card of a decoration: each watched video counts toward the next level (the idle systems raise it
// once the count reaches the ad costs); it shows the area's decoration progress in place of a level.
class IdleDecorationUiView : public engine::Cloneable<IdleDecorationUiView, IdleVideoStructureUiView>,
                             public IIdleStructureAdsWatchedListener,
                             public IIdleAdCostsListener {
public:
    IdleDecorationUiView() = default;
    IdleDecorationUiView(const IdleDecorationUiView& other) : Cloneable(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void SetDecorationProgress(int32_t progress, int32_t goal) override;
    // What a watched video buys, through the structure's entity (the card may be gone by then).
    static void OnVideoWatched(GameEntity& decoration);
    void OnIdleStructureAdsWatched(GameEntity&, int32_t) override {}
    void OnIdleAdCosts(GameEntity&, int32_t) override {}

protected:
    void OnDestroy() override;
    void UpdateLevel() override;
    void UpdateMaxed() override {}
    void OnBuy() override;

private:
    bool _listening = false;
};

}  // namespace corvane
