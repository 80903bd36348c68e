/*
 * Keeps the tab looks, the strip sprite and the stored challenge difficulty in step. Start goes
 * from the stored difficulty to the tabs; a click goes the other way, from the button up to its
 * group's OnTabSelected, which redraws the tabs and writes the difficulty. Buttons do not change
 * their own look on a click.
 */
#include "puzzle/challenges/TabGroupView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

void TabGroupView::Start() {
    GameContext& game = *Contexts::sharedInstance().game;
    const bool hard =
        game.hasCurrentChallengeDifficulty() && game.currentChallengeDifficulty().Value == ChallengeDifficulty::Hard;
    // Start picks the tab by its place in TabButtons, while a click goes by the button's Index, so
    // the two must agree. With no difficulty stored, tab 0 is shown and nothing is written.
    const std::size_t index = hard ? 1 : 0;
    for (std::size_t i = 0; i < TabButtons.size(); ++i) {
        TabButtonView* button = TabButtons[i].Get(gameObject());
        if (button == nullptr) continue;
        if (i == index) {
            _selectedTab = button;
            button->Select();
        } else {
            button->Deselect();
        }
    }
    ShowSprite(static_cast<int>(index));
    UpdateNotification();
}

void TabGroupView::ShowSprite(int index) {
    engine::Image* image = TabImage.Get(gameObject());
    if (image == nullptr || ActiveTabs.empty()) return;
    const int count = static_cast<int>(ActiveTabs.size());
    // Wraps any index into the list, negative ones too: with two sprites, -1 becomes (-1 + 2) % 2
    // = 1 and 2 becomes 0.
    image->SetSprite(ActiveTabs[static_cast<std::size_t>(((index % count) + count) % count)]);
}

void TabGroupView::OnTabSelected(TabButtonView& button) {
    // The old tab is deselected first because it may be the clicked one; the other order would
    // leave that tab looking inactive.
    if (TabButtonView* previous = _selectedTab.get()) previous->Deselect();
    _selectedTab = &button;
    button.Select();
    ShowSprite(button.Index);
    for (const WidgetRef<TabButtonView>& ref : TabButtons)
        if (TabButtonView* other = ref.Get(gameObject()); other != nullptr && other != &button) other->Deselect();
    Contexts::sharedInstance().game->ReplaceCurrentChallengeDifficulty(button.Index != 0 ? ChallengeDifficulty::Hard
                                                                                         : ChallengeDifficulty::Normal);
    UpdateNotification();
}

// Changes looks only: _selectedTab and the stored difficulty stay as they were.
void TabGroupView::ResetTabs() {
    for (const WidgetRef<TabButtonView>& ref : TabButtons)
        if (TabButtonView* button = ref.Get(gameObject())) button->Deselect();
}

void TabGroupView::UpdateNotification() {
    for (const WidgetRef<TabButtonView>& ref : TabButtons)
        if (TabButtonView* button = ref.Get(gameObject())) button->UpdateNotification();
}

TabGroupView* TabButtonView::TabGroup() const { return gameObject().GetComponentInParent<TabGroupView>(); }

void TabButtonView::Show(bool active) {
    if (engine::Transform* on = ActiveGroup.Get(gameObject())) on->gameObject().SetActive(active);
    if (engine::Transform* off = DeactiveGroup.Get(gameObject())) off->gameObject().SetActive(!active);
}

void TabButtonView::Select() { Show(true); }
void TabButtonView::Deselect() { Show(false); }

void TabButtonView::OnPointerClick(engine::PointerEventData&) {
    if (TabGroupView* group = TabGroup()) group->OnTabSelected(*this);
}

}  // namespace corvane
