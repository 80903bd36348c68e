#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/game/IIdleStructureUnlockableListener.hpp"
#include "events/game/IIdleStructureUnlockableRemovedListener.hpp"
#include "idle/views/IdleStructureUiView.hpp"

namespace corvane {

// What the decoration and island-upgrade cards share: they are bought with a rewarded video, their buy
// button shows while the structure is unlockable and upgradable (a lock otherwise), and their icon comes
// from their own thumbnail list.
class IdleVideoStructureUiView : public IdleStructureUiView,
                                 public IIdleStructureUnlockableListener,
                                 public IIdleStructureUnlockableRemovedListener {
public:
    IdleVideoStructureUiView() = default;
    IdleVideoStructureUiView(const IdleVideoStructureUiView& other) : IdleStructureUiView(other), _lock(other._lock) {}

    WidgetRef<engine::Transform> _lock;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnIdleStructureUnlockable(GameEntity&) override { UpdateAffordable(); }
    void OnIdleStructureUnlockableRemoved(GameEntity&) override { UpdateAffordable(); }

protected:
    void OnDestroy() override;
    void UpdateAffordable();
    // The icon of the level the next purchase gives (the last once maxed).
    void ShowLevelIcon(const std::vector<engine::AssetReference>* thumbnails);
    // Plays the rewarded video; `rewarded` runs with the structure's entity after a watched video, also when
    // the card has gone meanwhile (and not when the entity has).
    void PlayVideo(const char* location, int32_t island, int32_t area, int32_t index,
                   std::function<void(GameEntity&)> rewarded);

private:
    bool _listening = false;
};

}  // namespace corvane
