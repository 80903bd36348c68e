#pragma once

#include <vector>

#include "engine/Transform.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class IdleAreaView;
class IdleIslandUnlockView;

// One island in the idle world, linked to its island entity: links its areas (which link their structures
// and bubbles) and puts at its far end the sign of the next island, chosen by that island's way of opening
// ("ComingSoon" after the last island, where the sign stays unlinked).
class IdleIslandView : public engine::Cloneable<IdleIslandView, StavoView> {
public:
    IdleIslandView() = default;
    IdleIslandView(const IdleIslandView& other)
        : Cloneable(other), _areas(other._areas), _signParent(other._signParent) {}

    std::vector<WidgetRef<IdleAreaView>> _areas;
    WidgetRef<engine::Transform> _signParent;

    void Link(Contexts& contexts, GameEntity& entity) override;

    IdleIslandUnlockView* unlockView() const { return _unlockView.get(); }
    int linkedAreas() const { return _linkedAreas; }
    int linkedStructures() const { return _linkedStructures; }

protected:
    void OnDestroy() override;

private:
    engine::ObjectRef<IdleIslandUnlockView> _unlockView;
    engine::AsyncOperationHandle<engine::GameObject*> _signHandle;
    int _linkedAreas = 0;
    int _linkedStructures = 0;
};

}  // namespace corvane
