#pragma once

namespace engine {
class GameObject;
}

namespace corvane {

// The build sheet and its card templates, built in code: "IdleBuildUi" (the sliding panel with the area's
// name, two header tabs and the list), "IdleBuildingUi" and "IdleBuildingSingleLevelUi" (a building card:
// icon, level, experience, income, the coin price on its buy button and the not-enough-coins notice),
// "IdleDecorationUi" and "IdleIslandUi" (video cards with the area's decoration progress) and
// "IdleHollowUi" (the bonus card).
class IdleBuildUiPrefabs {
public:
    static void Register();
    static void BuildSheet(engine::GameObject& root);
};

}  // namespace corvane
