#pragma once

#include <memory>
#include <vector>

#include "engine/Transform.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "engine/ui/Image.hpp"
#include "events/game/IIdleStructureLevelListener.hpp"
#include "events/game/IIdleStructureLockedListener.hpp"
#include "events/game/IIdleStructureLockedRemovedListener.hpp"
#include "events/game/IIdleStructureMaxLevelListener.hpp"
#include "events/game/IIdleStructureMaxedListener.hpp"
#include "events/game/IIdleStructureMaxedRemovedListener.hpp"
#include "events/game/IIdleStructureNextConfigListener.hpp"
#include "events/game/IIdleStructureUpgradableListener.hpp"
#include "events/game/IIdleStructureUpgradableRemovedListener.hpp"
#include "events/Connection.hpp"
#include "tween/Tween.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class AssetReference;
}

namespace corvane {

// A card of the build sheet, linked to one structure: its icon (the level the next purchase gives, or the
// last once maxed), level, the experience of the next level and its state (locked, maxed); its buy button
// turns a tap into the request the idle buying systems take. The members say how a purchase is paid.
class IdleStructureUiView : public StavoView,
                            public IIdleStructureLevelListener,
                            public IIdleStructureMaxLevelListener,
                            public IIdleStructureNextConfigListener,
                            public IIdleStructureUpgradableListener,
                            public IIdleStructureUpgradableRemovedListener,
                            public IIdleStructureMaxedListener,
                            public IIdleStructureMaxedRemovedListener,
                            public IIdleStructureLockedListener,
                            public IIdleStructureLockedRemovedListener {
public:
    static constexpr float FlashSeconds = 0.1f;

    IdleStructureUiView() = default;
    IdleStructureUiView(const IdleStructureUiView& other);

    WidgetRef<engine::Image> _icon;
    WidgetRef<engine::Image> _background;
    WidgetRef<UiLabel> _level;
    WidgetRef<engine::Image> _levelProgress;
    WidgetRef<UiLabel> _experienceGain;
    WidgetRef<UiButtonBase> _buyButton;
    std::vector<WidgetRef<engine::Transform>> _enabledOnNotMaxed, _enabledOnMaxed;
    std::vector<WidgetRef<engine::Transform>> _enabledOnUnlocked, _enabledOnLocked;

    void Link(Contexts& contexts, GameEntity& entity) override;
    virtual void SetDecorationProgress(int32_t, int32_t) {}

    void OnIdleStructureLevel(GameEntity&, int32_t) override { UpdateLevel(); }
    void OnIdleStructureMaxLevel(GameEntity&, int32_t) override { UpdateLevel(); }
    void OnIdleStructureNextConfig(GameEntity&, const std::shared_ptr<IdleStructureConfig>&) override {
        UpdateNextConfig();
    }
    void OnIdleStructureUpgradable(GameEntity&) override { UpdateUpgradable(); }
    void OnIdleStructureUpgradableRemoved(GameEntity&) override { UpdateUpgradable(); }
    void OnIdleStructureMaxed(GameEntity&) override { UpdateMaxed(); }
    void OnIdleStructureMaxedRemoved(GameEntity&) override { UpdateMaxed(); }
    void OnIdleStructureLocked(GameEntity&) override { UpdateLocked(); }
    void OnIdleStructureLockedRemoved(GameEntity&) override { UpdateLocked(); }

    // The tap on the buy button: the background flashes and the member pays in its way.
    void Buy();
    bool buyButtonActive() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void UpdateNextConfig();
    virtual void UpdateLevel();
    virtual void UpdateMaxed();
    void UpdateUpgradable();
    void UpdateLocked();
    virtual void OnBuy() = 0;

    void SetBuyButtonActive(bool active);
    static void SetActive(const engine::GameObject& owner, const std::vector<WidgetRef<engine::Transform>>& objects,
                          bool active);
    static void SetActive(const engine::GameObject& owner, const WidgetRef<engine::Transform>& object, bool active);
    int32_t Level() const;
    int32_t MaxLevel() const;
    // Puts the thumbnail of `index` in the list into the images (cleared when it is missing), releasing
    // the icon loaded before.
    void ShowIcon(const std::vector<engine::AssetReference>* thumbnails, int64_t index, bool checkKey,
                  std::initializer_list<engine::Image*> images);
    // "{0} / {1}" of the decorations' progress.
    static std::string Progress(int32_t progress, int32_t goal);

    engine::AsyncOperationHandle<engine::GameObject*> _spriteOperationHandle;

private:
    void RemoveListeners();

    tween::Sequence _flash;
    events::Connection _click;
    UiButtonBase* _listened = nullptr;
    bool _linked = false;
};

}  // namespace corvane
