#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "events/game/IAnySkinCostListener.hpp"
#include "model/types/SkinUnlockType.hpp"
#include "tween/Tween.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace corvane {

class SkinSelectionBase;
class UiButtonBase;

// The skin screen: a page per catalogue page with a tab each, the skins of the page's type in groups by
// unlock way (a heading, then rows of `Columns` cells), and a bottom bar with the random unlock for coins,
// the random unlock for a video and coins for a video. Tabs and sideways swipes change pages; closing asks
// for the report of changed selections.
//
// Its parts are found by name below it: "Title", "PageContainer", "TabContainer", "BottomContainer",
// "UnlockRandomMoneyButton", "UnlockRandomRewardedButton", "GetMoneyThroughAdsButton", "SkinCostText",
// "AdRewardText", "MoneyPool", and the inactive templates under "Templates": "Page" (with "Viewport" and its
// "Content"), "Tab", "Row", "Heading" and the cell templates the skin settings name.
class SkinScreenView : public engine::Cloneable<SkinScreenView, ModalUiScreen>, public IAnySkinCostListener {
public:
    enum SkinPageButtons { None = 0, RewardedMoney = 1, UnlockRandomMoney = 2, UnlockRandomRewarded = 4 };

    SkinScreenView() = default;
    SkinScreenView(const SkinScreenView& other) : Cloneable(other), Columns(other.Columns) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnySkinCost(GameEntity& entity, const std::string& type, int32_t value) override;

    virtual void UnlockRandomSkin(SkinUnlockType way);
    virtual void CheckButtonState();
    void SetPage(int page, bool initial);

    int Columns = 3;

    // Test hooks.
    int page() const { return _page; }
    int pageCount() const { return static_cast<int>(_pages.size()); }
    const std::vector<std::pair<std::string, SkinSelectionBase*>>& Cells(int page) const { return _cells.at(page); }
    SkinSelectionBase* Cell(const std::string& id) const;
    int PageButtons(int page) const { return _buttons.at(page); }
    bool unlocking() const { return _unlockTween.IsActive(); }
    UiButtonBase* Button(const char* name) const;
    std::string Text(const char* name) const;

protected:
    void OnDestroy() override;

private:
    void Reset();
    void RenderPages();
    void RenderGrid(int page, engine::RectTransform& content);
    float AddText(SkinUnlockType way, engine::RectTransform& parent, float y);
    float AddSkin(int page, const std::vector<std::string>& ids, engine::RectTransform& parent, float y);
    void SetPageInfo(int page, SkinUnlockType way);
    void ShowCost();
    void UpdateContainerSize();
    void AddListeners();
    void RemoveListeners();
    void OnScroll(bool forward);
    engine::GameObject* Template(const std::string& name) const;
    engine::GameObject* Part(const char* name) const;
    const std::string& PageType(int page) const;
    void GetMoneyThroughAds();
    // Locks or frees every widget of the screen (the random unlock blocks input while it runs).
    void SetInteractable(bool interactable);

    std::vector<std::vector<std::pair<std::string, SkinSelectionBase*>>> _cells;
    std::vector<int> _buttons;
    std::vector<bool> _showCurrencyOnPage;
    int _page = 0;
    std::vector<engine::RectTransform*> _pages;
    std::vector<engine::GameObject*> _tabs;
    tween::Sequence _changePageSequence;
    tween::Tween _unlockTween;
    bool _listening = false;
    GameEntity* _costListener = nullptr;
};

}  // namespace corvane
