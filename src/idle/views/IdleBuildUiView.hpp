#pragma once

#include <vector>

#include "ecs/EntityHandle.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "events/game/IAnyIdleAreaSelectedListener.hpp"
#include "events/game/IAnyIdleAreaSelectedRemovedListener.hpp"
#include "events/Connection.hpp"
#include "tween/Tween.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/modal/ModalStavoView.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class IdleBuildUiHeaderView;
class IdleAddressableAssetsCatalog;

// The build sheet: slides in from the bottom while an area is selected and lists what can be built there,
// a card per building (the single-level template for buildings of one level), then the one decoration or
// island upgrade whose next level gives the least experience, or, once they are all bought out, the card of
// the income bonus they give. Each card template is loaded the first time it is needed.
class IdleBuildUiView : public engine::Cloneable<IdleBuildUiView, ModalStavoView>,
                        public IAnyIdleAreaSelectedListener,
                        public IAnyIdleAreaSelectedRemovedListener {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float HiddenPivotY = 1.5f;

    IdleBuildUiView() = default;
    IdleBuildUiView(const IdleBuildUiView& other);

    WidgetRef<engine::RectTransform> _rectTransform;
    WidgetRef<UiLabel> _areaHeaderText;
    WidgetRef<engine::ScrollRect> _areaItemsScrollRect;
    WidgetRef<engine::ScrollRect> _decorationItemsScrollView;
    WidgetRef<engine::RectTransform> _areaItemsParent;
    WidgetRef<IdleBuildUiHeaderView> _areaHeader, _decorationHeader;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyIdleAreaSelected(GameEntity& entity, int32_t islandIndex, int32_t areaIndex) override;
    void OnAnyIdleAreaSelectedRemoved(GameEntity& entity) override;
    // The cards go with the world (a pooled sheet keeps none linked while it waits).
    void Cleanup(bool isPooled) override;

    void ShowArea();
    void ShowDecorations();
    // The cards of the current area, in list order.
    const std::vector<StavoView*>& views() const { return _views; }
    // How often each card template has been loaded (each at most once while the sheet lives).
    int templateLoads() const { return _templateLoads; }
    bool shown() const { return _shown; }
    bool sliding() const { return _showHideTween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Rebuild(int32_t island, int32_t area);
    void Slide(bool show, float duration);
    void ClearCards();
    void RemoveListeners();
    engine::GameObject* Template(const engine::AssetReference& reference,
                                 engine::AsyncOperationHandle<engine::GameObject*>& handle);
    StavoView* AddCard(engine::GameObject* prefab);

    struct Tab {
        UiButtonBase* button = nullptr;
        events::Connection click;
    };
    Tab _areaTab, _decorationTab;
    std::vector<StavoView*> _views;
    std::vector<GameEntity*> _candidates;
    engine::AsyncOperationHandle<engine::GameObject*> _buildingUiOperationHandle, _buildingSingleLevelUiOperationHandle,
        _decorationUiOperationHandle, _islandUpgradeUpgradeOperationHandle, _hollowOperationHandle;
    IdleAddressableAssetsCatalog* _idle = nullptr;
    tween::Tween _showHideTween;
    ecs::EntityHandle<GameEntity> _listened;
    bool _shown = false;
    int _templateLoads = 0;
};

}  // namespace corvane
