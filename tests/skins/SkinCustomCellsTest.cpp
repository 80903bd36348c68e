/*
 * Takes the game's own progress cell through the three states of a progress skin and checks which
 * of its parts are visible in each. The cell is put together by hand from named child objects,
 * linked to the skin, and told of each state by a direct call to its handler. At the end it is
 * unlinked and must leave no listener on the skin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkinFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Material.hpp"
#include "meta/skins/SkinSelectionViews.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane::skintest {
namespace {

using Way = SkinUnlockType;

// Makes a named child of the cell. The names matter, because parts are looked up by them.
engine::GameObject& Part(engine::GameObject& cell, const char* name) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->transform().SetParent(&cell.transform(), false);
    return *part;
}

TEST_F(SkinTest, TheGamesProgressCellShowsTheLockIconWhileItsVideoButtonIsHidden) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "p1", Way::Progress, 1);
    Run();
    Frame();
    const auto unlocked = std::make_shared<engine::Material>();
    // Only the middle material is given, so a cell that picked one of the others would show null
    // and fail the check in the loop.
    settings.SetProgressMaterials(nullptr, unlocked, nullptr);

    engine::GameObject& object = *engine::GameObject::Create("Cell");
    auto& cell = object.AddComponent<CustomSkinSelectionProgressUnlockView>();
    for (const char* name : {"Lock", "LockIcon", "ShowObjects", "Selected", "Outline", "New"}) Part(object, name);
    cell._view.Icon.Set(&Part(object, "Icon").AddComponent<engine::Image>());
    cell._view.BuyButton.Set(&Part(object, "BuyButton").AddComponent<UiButton>());
    // Linking comes after all parts exist and are assigned, so the cell is complete when it starts
    // following the skin.
    cell.Link(C(), *Skin("p1"));

    // The first two flags are set on the skin; the last three are what the cell must then show.
    struct State {
        const char* name;
        bool unlockable, unlocked;
        bool button, lockIcon, showObjects;
    };
    const std::vector<State> states = {
        {"never offered: where it comes from, and the lock", false, false, false, true, true},
        {"declined: its video button instead of the lock", true, false, true, false, false},
        {"won: no video button, so the lock icon (it follows the button alone)", true, true, false, true, false},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        Skin("p1")->isSkinUnlockable(s.unlockable);
        Skin("p1")->isSkinUnlocked(s.unlocked);
        // The flags above are changed first, since the handler reads the skin's state at the
        // moment it is called.
        cell.OnSkinUnlockable(*Skin("p1"));  // as the skin's event reaches the cell
        EXPECT_EQ(object.transform().Find("BuyButton")->gameObject().activeSelf(), s.button);
        EXPECT_EQ(cell.LockIconShown(), s.lockIcon);
        EXPECT_EQ(object.transform().Find("ShowObjects")->gameObject().activeSelf(), s.showObjects);
        EXPECT_EQ(cell._view.Icon.Get(object)->material(), unlocked) << "always the skin in full colour";
    }
    cell.Unlink();
    const GameEntity& skin = *Skin("p1");
    // Either outcome is accepted: the listener component is gone, or it is there with an empty
    // list.
    const bool listening = skin.hasSkinUnlockableListener() && !skin.skinUnlockableListener().value->empty();
    EXPECT_FALSE(listening) << "an unlinked cell no longer follows the skin";
}

}  // namespace
}  // namespace corvane::skintest
