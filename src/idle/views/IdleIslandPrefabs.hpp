#pragma once

#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

struct IdleIslandConfig;

// The idle world's templates, built in code from the shared mesh shapes: an island per configured island
// (ground, a plot per area with its collider, area view and collect bubble, the structure views and the
// sign parent), the six building looks (the empty lot, then five houses of growing size whose body takes
// the area colour), one model per decoration and island-upgrade level (parts that grow in one by one), the
// two unlock signs and the confetti of a new level. Islands lie side by side along x.
class IdleIslandPrefabs {
public:
    static constexpr float IslandSpacing = 56.0f;
    static constexpr float AreaSpacing = 12.0f;
    static constexpr float BuildingSpacing = 2.7f;
    // The world-space canvases are laid out in hundredths of a unit.
    static constexpr float CanvasScale = 0.01f;

    // Registers every template under its asset name ("IdleIsland0".., "IdleBuilding0".., "IdleDecoration1"..,
    // "IdleIslandUpgrade1", the signs and "IdleUpgradeBuildingConfetti").
    static void Register();

    // The island template of island `index` as configured.
    static void BuildIsland(engine::GameObject& root, int index, const IdleIslandConfig& island);
    // Where an island's centre lies.
    static engine::Vector3 IslandPosition(int index) { return {IslandSpacing * static_cast<float>(index), 0, 0}; }
    static void BuildBuildingLook(engine::GameObject& root, int look);
    static void BuildDecorationLevel(engine::GameObject& root, int level);
    static void BuildIslandUpgradeLevel(engine::GameObject& root, int level);
};

}  // namespace corvane
