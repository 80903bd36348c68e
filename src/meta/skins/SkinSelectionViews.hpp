#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnySkinSelectedListener.hpp"
#include "events/game/ISkinSeenListener.hpp"
#include "events/game/ISkinSeenRemovedListener.hpp"
#include "events/game/ISkinUnlockableListener.hpp"
#include "events/game/ISkinUnlockableRemovedListener.hpp"
#include "events/game/ISkinUnlockedListener.hpp"
#include "events/game/ISkinUnlockedRemovedListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
class Text;
class GameObject;
}  // namespace engine

namespace corvane {

class SkinData;
class UiButtonBase;

// The visual parts of a skin cell, found by name below the cell: "Lock" (shown while locked), "Selected"
// (shown while selected), "Outline", "UnlockBorder" (lit by the random-unlock animation), "Icon" (the skin's
// icon, tinted with a block skin's first colour), "Swatch0".."Swatch3" (a block skin's colours), "Label"
// (the cell's lock text: price, level, time) and "BuyButton" (the unlock button of the cells that have one).
struct SkinSelectionView {
    WidgetRef<engine::Image> Icon;
    WidgetRef<engine::Text> Label;
    WidgetRef<UiButtonBase> BuyButton;
};

// A skin cell on the skin screen, linked to the skin's entity: it shows the skin, whether it is locked,
// selected and new, and selects an unlocked skin when tapped. The base serves the skins unlocked elsewhere
// (coins at random, random videos, chests); the subclasses add their way's unlock.
class SkinSelectionBase : public engine::Cloneable<SkinSelectionBase, StavoView>,
                          public ISkinUnlockedListener,
                          public ISkinUnlockedRemovedListener,
                          public ISkinSeenListener,
                          public ISkinSeenRemovedListener,
                          public IAnySkinSelectedListener {
public:
    SkinSelectionBase() = default;
    SkinSelectionBase(const SkinSelectionBase& other);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;

    void OnSkinSeen(GameEntity&) override { UpdateSeen(); }
    void OnSkinSeenRemoved(GameEntity&) override { UpdateSeen(); }
    void OnSkinUnlocked(GameEntity&) override { UpdateUnlocked(); }
    void OnSkinUnlockedRemoved(GameEntity&) override { UpdateUnlocked(); }
    void OnAnySkinSelected(GameEntity& entity, const std::string& type, const std::string& id,
                           const std::string& method) override;

    // The cell's tap: selects an unlocked skin; the subclasses unlock a locked one their way.
    virtual void OnClicked();
    // Selects the skin ("Manual") and marks it seen.
    void ApplySkin();
    void SetUnlockBorderActive(bool active);

    // Test and screen hooks.
    const std::string& SkinId() const { return _id; }
    bool LockShown() const;
    bool SelectedShown() const;
    bool UnlockBorderShown() const;
    std::string LabelText() const;
    UiButtonBase* Button() const;

    WidgetRef<UiButtonBase> CellButton;
    SkinSelectionView _view;

    // The colours a cell shows of a skin in its swatches; the game sets it (block skins show theirs).
    static std::function<std::vector<engine::Color>(const SkinData&)> PreviewColors;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void RefreshView();
    virtual void UpdateUnlocked();
    void UpdateSeen();
    void UpdateSelected();
    void SetLabel(const std::string& text);
    void Show(const char* part, bool shown) const;
    bool Shown(const char* part) const;
    // The unlock flourish of the cells unlocked on the screen.
    void PlayUnlock();
    // A rewarded video at that location; when it pays, the skin is unlocked, selected and flourished.
    void UnlockWithVideo(const char* location);
    bool IsUnlocked() const;
    bool IsUnlockable() const;
    const SkinData* Record() const;
    GameEntity* Skin() const { return LinkedEntity(); }

private:
    void OnButton(UiButtonBase&);
    void RemoveListeners();

    std::string _id;
    std::string _type;
    bool _buttonListening = false;
};

// Bought for its fixed price in coins (its unlock order).
class SkinSelectionBuyUnlockView : public engine::Cloneable<SkinSelectionBuyUnlockView, SkinSelectionBase> {
public:
    void OnClicked() override;

protected:
    void RefreshView() override;
};

// Opens the outside link and unlocks half a second later.
class SkinSelectionInstagramUnlockView : public engine::Cloneable<SkinSelectionInstagramUnlockView, SkinSelectionBase> {
public:
    void OnClicked() override;
    bool pending() const { return _pending.IsActive(); }

protected:
    void OnDestroy() override;

private:
    tween::Tween _pending;
};

// Unlocked by the completed levels; shows how far the player is.
class SkinSelectionLevelUnlockView : public engine::Cloneable<SkinSelectionLevelUnlockView, SkinSelectionBase>,
                                     public IAnyCurrentLevelListener {
public:
    SkinSelectionLevelUnlockView() = default;
    SkinSelectionLevelUnlockView(const SkinSelectionLevelUnlockView& other) : Cloneable(other) {}
    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnAnyCurrentLevel(GameEntity& entity, int32_t value) override;

protected:
    void RefreshView() override;
};

// A progress skin: once declined at the level end, a rewarded video unlocks it here.
class SkinSelectionProgressUnlockView : public engine::Cloneable<SkinSelectionProgressUnlockView, SkinSelectionBase>,
                                        public ISkinUnlockableListener,
                                        public ISkinUnlockableRemovedListener {
public:
    SkinSelectionProgressUnlockView() = default;
    SkinSelectionProgressUnlockView(const SkinSelectionProgressUnlockView& other) : Cloneable(other) {}
    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnSkinUnlockable(GameEntity&) override { RefreshView(); }
    void OnSkinUnlockableRemoved(GameEntity&) override { RefreshView(); }
    void OnClicked() override;

protected:
    void RefreshView() override;
    void AddUnlockableListeners(GameEntity& entity);
    void RemoveUnlockableListeners();
    // The video button: shown while the skin is declined and still locked, enabled while declined; true when
    // it shows.
    bool UpdateBuyButton();
};

// The game's own outside-link cell: behaves as the framework's.
class CustomSkinSelectionInstagramUnlockView
    : public engine::Cloneable<CustomSkinSelectionInstagramUnlockView, SkinSelectionInstagramUnlockView> {};

// The game's own level cell: behaves as the framework's.
class CustomSkinSelectionLevelUnlockView
    : public engine::Cloneable<CustomSkinSelectionLevelUnlockView, SkinSelectionLevelUnlockView> {
public:
    CustomSkinSelectionLevelUnlockView() = default;
    CustomSkinSelectionLevelUnlockView(const CustomSkinSelectionLevelUnlockView& other) : Cloneable(other) {}
};

// The game's own progress cell: the icon always shows the skin in full colour; the locked state is the lock
// icon ("LockIcon", shown exactly while the video button is hidden) and "ShowObjects" (a skin never offered
// at a level end).
class CustomSkinSelectionProgressUnlockView
    : public engine::Cloneable<CustomSkinSelectionProgressUnlockView, SkinSelectionProgressUnlockView> {
public:
    CustomSkinSelectionProgressUnlockView() = default;
    CustomSkinSelectionProgressUnlockView(const CustomSkinSelectionProgressUnlockView& other) : Cloneable(other) {}
    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    bool LockIconShown() const { return Shown("LockIcon"); }

protected:
    void RefreshView() override;
    virtual void LinkInternal(GameEntity& entity);
    virtual void UnlinkInternal();
    virtual void UpdateUnlockable();
};

// One rewarded video unlocks it.
class SkinSelectionRewardedUnlockView : public engine::Cloneable<SkinSelectionRewardedUnlockView, SkinSelectionBase> {
public:
    void OnClicked() override;

protected:
    void RefreshView() override;
};

// Unlocks at its moment; counts down to it once a second.
class SkinSelectionTimeUnlockView : public engine::Cloneable<SkinSelectionTimeUnlockView, SkinSelectionBase> {
public:
    void Update() override;

protected:
    void RefreshView() override;

private:
    int64_t _shownSecond = -1;
};

}  // namespace corvane
