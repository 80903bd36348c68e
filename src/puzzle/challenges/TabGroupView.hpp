#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace corvane {

class TabButtonView;
class UiNotification;

// The difficulty tabs of the challenge screen (index 0 Normal, 1 Hard): the selected tab shows its active
// look and its strip sprite, and choosing one sets the current challenge difficulty.
class TabGroupView : public engine::Cloneable<TabGroupView, engine::Behaviour> {
public:
    TabGroupView() = default;
    TabGroupView(const TabGroupView& other)
        : Cloneable(other), TabButtons(other.TabButtons), TabImage(other.TabImage), ActiveTabs(other.ActiveTabs) {}

    std::vector<WidgetRef<TabButtonView>> TabButtons;
    WidgetRef<engine::Image> TabImage;
    std::vector<std::shared_ptr<engine::Sprite>> ActiveTabs;

    void OnTabSelected(TabButtonView& button);
    void ResetTabs();
    void UpdateNotification();
    TabButtonView* selectedTab() const { return _selectedTab.get(); }

protected:
    void Start() override;

private:
    void ShowSprite(int index);
    engine::ObjectRef<TabButtonView> _selectedTab;
};

// One tab: a click selects it in its group.
class TabButtonView : public engine::Cloneable<TabButtonView, engine::Behaviour>, public engine::IPointerClickHandler {
public:
    TabButtonView() = default;
    TabButtonView(const TabButtonView& other)
        : Cloneable(other),
          ActiveGroup(other.ActiveGroup),
          DeactiveGroup(other.DeactiveGroup),
          Notification(other.Notification),
          Index(other.Index) {}

    WidgetRef<engine::Transform> ActiveGroup;
    WidgetRef<engine::Transform> DeactiveGroup;
    WidgetRef<UiNotification> Notification;
    int Index = 0;

    TabGroupView* TabGroup() const;
    void Select();
    void Deselect();
    void UpdateNotification() {}
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void Show(bool active);
};

}  // namespace corvane
