/*
 * Assembles the idle world's objects from simple shapes whenever a registered asset name is built.
 * Register ties each name to a builder; the builder receives a root object, adds the view
 * component and the shapes, and stores pointers to the parts in the view's fields. The helpers
 * return the component they create so that the caller can do this wiring. Sizes and positions
 * depend on each other across the builders, so a changed spacing or height has to be checked
 * against its neighbours.
 */
#include "idle/views/IdleIslandPrefabs.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/TextMesh.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleAreaView.hpp"
#include "idle/views/IdleAreaWorldUiView.hpp"
#include "idle/views/IdleBuildingAssetView.hpp"
#include "idle/views/IdleBuildingView.hpp"
#include "idle/views/IdleDecorationView.hpp"
#include "idle/views/IdleIslandLevelUnlockView.hpp"
#include "idle/views/IdleIslandUnlockView.hpp"
#include "idle/views/IdleIslandUpgradeView.hpp"
#include "idle/views/IdleIslandView.hpp"
#include "idle/views/IdleMissingAssets.hpp"
#include "idle/views/IdleSceneMeshes.hpp"
#include "idle/views/IdleUiParts.hpp"
#include "model/types/IdleIslandConfig.hpp"
#include "services/config/IIdleConfig.hpp"
#include "ui/effects/EffectPrefabs.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/widgets/UiPulse.hpp"

namespace corvane {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// One tint serves several looks: Roof colours the houses and the lighthouse cap, Stone the towers,
// the dome and the lighthouse shaft, Wood the sign posts and the tree trunks.
const Color Grass(0.47f, 0.72f, 0.36f);
const Color Sand(0.93f, 0.85f, 0.62f);
const Color Plot(0.56f, 0.78f, 0.42f);
const Color Soil(0.55f, 0.42f, 0.3f);
const Color Roof(0.62f, 0.24f, 0.2f);
const Color Wood(0.5f, 0.34f, 0.2f);
const Color Leaves(0.2f, 0.55f, 0.28f);
const Color Stone(0.82f, 0.8f, 0.76f);
const Color Board(0.96f, 0.92f, 0.8f);

// Indexed("Area", 2) gives "Area2"; the numbered asset names in Register are formed the same way.
std::string Indexed(const char* name, int index) { return name + std::to_string(index); }

// A world-space canvas of `size` (canvas units) facing the idle camera, `height` units above its parent.
GameObject& WorldCanvas(GameObject& parent, const char* name, engine::Vector2 size, Vector3 position) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>(name);
    object->transform().SetParent(&parent.transform(), false);
    object->transform().SetLocalPosition(position);
    // At a scale of 0.01 a canvas of 300 by 170 covers 3 by 1.7 world units.
    object->transform().SetLocalScale(Vector3::one() * IdleIslandPrefabs::CanvasScale);
    // Turned like the camera looks down on the islands, so it reads face on.
    object->transform().SetLocalRotation(engine::Quaternion::Euler(45, 0, 0));
    // The cast holds because CreateWith gave the object a RectTransform as its transform.
    static_cast<engine::RectTransform&>(object->transform()).SetSizeDelta(size);
    object->AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    return *object;
}

using Parts = IdleUiParts;

// The collect bubble: "+gain" over a bar, and the time left in a panel that pops up below it.
IdleAreaWorldUiView& Bubble(GameObject& area) {
    GameObject& root = WorldCanvas(area, "Bubble", {300, 170}, {0, 3, 0});
    auto& view = root.AddComponent<IdleAreaWorldUiView>();
    view._canvasGroup = &root.AddComponent<engine::CanvasGroup>();
    // Taps land on a box around the bubble (a tenth of a unit deep).
    root.AddComponent<engine::BoxCollider>().size = {300, 170, 10};
    GameObject& visuals = MenuPrefabs::UiChild(root, "Visuals", {300, 170});
    // The view gets Visuals apart from the root, so it can move or scale the look without touching
    // the tap box on the root.
    view._visuals = &visuals.transform();
    Parts::Picture(MenuPrefabs::Stretched(visuals, "Background"), "UiButton");
    view._currencyAmount = &Parts::ComputedLabel(MenuPrefabs::UiChild(visuals, "Amount", {280, 90}, {0, 25}), 64);
    // Dark on the light card, so that the gain reads.
    if (auto* text = view._currencyAmount.Get(root)->gameObject().GetComponent<engine::Text>())
        text->SetColor(Color(0.2f, 0.25f, 0.35f));
    GameObject& bar = MenuPrefabs::UiChild(visuals, "Progress", {240, 24}, {0, -45});
    engine::Image& fill = Parts::Picture(bar, nullptr, Color(1.0f, 0.8f, 0.2f));
    // The fill amount only shows on an image of the Filled type; a horizontal fill makes it a
    // progress bar.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    view._progress = &fill;
    // The panel is a child of the root, not of Visuals, so scaling Visuals leaves it alone. Its
    // own canvas group lets it fade while the bubble stays visible.
    GameObject& panel = MenuPrefabs::UiChild(root, "RemainingTimePanel", {260, 80}, {0, -130});
    Parts::Picture(MenuPrefabs::Stretched(panel, "RemainingTimeBackground"), "UiButton", Color(0.2f, 0.25f, 0.35f));
    view._remainingTimeCanvasGroup = &panel.AddComponent<engine::CanvasGroup>();
    view._remainingTime = &Parts::ComputedLabel(MenuPrefabs::UiChild(panel, "RemainingTime", {250, 70}), 48);
    auto& ready = visuals.AddComponent<UiPulse>();
    view._animations.emplace_back(&ready);
    return view;
}

// A building's place: its view, the hint that invites to build, nothing else (the look comes with the level).
IdleBuildingView& BuildingPlace(GameObject& area, int index, Vector3 at) {
    GameObject* place = GameObject::Create(Indexed("Building", index));
    place->transform().SetParent(&area.transform(), false);
    place->transform().SetLocalPosition(at);
    // Switched off before the view is added, and nothing in this builder switches it on again:
    // activating the area later does not reveal its building places.
    place->SetActive(false);
    auto& view = place->AddComponent<IdleBuildingView>();
    GameObject& hint = WorldCanvas(*place, "Hint", {220, 80}, {0, 2.2f, 0});
    // A canvas group of its own lets the hint fade without affecting the rest of the place.
    view._hintView = &hint.AddComponent<engine::CanvasGroup>();
    Parts::Picture(MenuPrefabs::Stretched(hint, "HintBackground"), "UiButton", Color(0.3f, 0.7f, 0.35f));
    MenuPrefabs::Label(MenuPrefabs::UiChild(hint, "HintText", {210, 70}), "Idle.Structure.BuildHint", 36);
    return view;
}

// The place for a decoration or an island upgrade: an inactive object with just the view, since
// the models are registered as separate templates.
template <class TView>
TView& StructurePlace(GameObject& area, const char* name, int index, Vector3 at) {
    GameObject* place = GameObject::Create(Indexed(name, index));
    place->transform().SetParent(&area.transform(), false);
    place->transform().SetLocalPosition(at);
    place->SetActive(false);
    return place->AddComponent<TView>();
}

// The text on a sign's board.
engine::TextMesh& SignText(GameObject& sign, const char* name, std::string text, float y) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&sign.transform(), false);
    // The board is 0.25 deep, so its front face lies at z -0.125; -0.16 puts the text's centre
    // just in front of it.
    object->transform().SetLocalPosition({0, y, -0.16f});
    object->transform().SetLocalRotation(engine::Quaternion::Euler(30, 0, 0));
    auto& mesh = object->AddComponent<engine::TextMesh>();
    mesh.SetText(text);
    mesh.color = Color(0.2f, 0.15f, 0.1f);
    mesh.fontSize = 0.6f;
    // Leaves a margin inside the 4.0 by 1.6 board: 0.2 at each side, 0.1 above and below.
    mesh.size = {3.6f, 1.4f};
    return mesh;
}

// The post reaches from the ground to 2.0 and the board from 1.5 to 3.1, so they overlap by half a
// unit. Text meant for the board therefore uses the board's centre height, 2.3.
void SignBoard(GameObject& root) {
    IdleSceneMeshes::ShapePart(root, "Post", "Mesh.Cylinder", Wood, {0, 1.0f, 0}, {0.25f, 2.0f, 0.25f});
    IdleSceneMeshes::ShapePart(root, "Board", "Mesh.Cube", Board, {0, 2.3f, 0}, {4.0f, 1.6f, 0.25f});
}

void BuildLevelSign(GameObject& root) {
    auto& view = root.AddComponent<IdleIslandLevelUnlockView>();
    SignBoard(root);
    // The text starts empty; the view writes the requirement when it is linked and a completed
    // count exists.
    view._levelRequirementsText = &SignText(root, "LevelRequirements", "", 2.3f);
}

// Uses the plain unlock view, so the text stays fixed while the unlock animation still works.
void BuildComingSoonSign(GameObject& root) {
    root.AddComponent<IdleIslandUnlockView>();
    SignBoard(root);
    SignText(root, "ComingSoon", "Coming soon", 2.3f);
}

// Reuses the level-complete effect and then overrides it. The order matters: the shared builder
// has to run first, or there would be no particle system to adjust and its settings would replace
// these.
void BuildConfetti(GameObject& root) {
    EffectPrefabs::BuildLevelCompleteParticles(root);
    // In the world at the structure, not in front of a camera: a smaller burst.
    root.transform().SetLocalPosition(Vector3::zero());
    if (auto* confetti = root.GetComponent<engine::ParticleSystem>()) {
        confetti->BurstCount = 60;
        // The cap stays above the burst count, so one burst of 60 appears in full.
        confetti->MaxParticles = 80;
        confetti->SpawnExtents = {1.0f, 0.2f, 1.0f};
    }
}

}  // namespace

// Lays out one island from its configuration. Areas, buildings, decorations and upgrades are added
// to the view lists in configuration order, so a position in a list equals the index in the
// configuration.
void IdleIslandPrefabs::BuildIsland(GameObject& root, int index, const IdleIslandConfig& island) {
    root.transform().SetLocalPosition(IslandPosition(index));
    auto& view = root.AddComponent<IdleIslandView>();
    const int areas = static_cast<int>(island.Areas.size());
    // Three areas give 3 * 12 + 4 = 40 units, and an island without areas still gets ground for
    // one. The beach adds 3 more, so four areas (55) just fit the island spacing of 56, while five
    // (67) would run into the next island.
    const float width = static_cast<float>(std::max(areas, 1)) * AreaSpacing + 4.0f;
    // The beach's top lies at -0.25 and the ground's at 0, which makes y = 0 the island's surface.
    // The sand shows 1.5 units wide on every side.
    IdleSceneMeshes::ShapePart(root, "Beach", "Mesh.Cube", Sand, {0, -0.75f, 0}, {width + 3.0f, 1.0f, 16.0f});
    IdleSceneMeshes::ShapePart(root, "Ground", "Mesh.Cube", Grass, {0, -0.25f, 0}, {width, 0.5f, 13.0f});
    for (int a = 0; a < areas; ++a) {
        const auto& config = island.Areas[static_cast<std::size_t>(a)];
        GameObject* area = GameObject::Create(Indexed("Area", a));
        area->transform().SetParent(&root.transform(), false);
        // Centres the row on the island: three areas lie at x -12, 0 and 12, two at -6 and 6.
        area->transform().SetLocalPosition({(static_cast<float>(a) - (areas - 1) * 0.5f) * AreaSpacing, 0, 0});
        // Stays off until its collider, bubble and structure lists are in place; it is switched on
        // at the end of the loop body.
        area->SetActive(false);
        auto& areaView = area->AddComponent<IdleAreaView>();
        // The plot takes the area's taps.
        auto& plot = area->AddComponent<engine::BoxCollider>();
        plot.center = {0, 0.1f, 0};
        // One unit narrower than the area spacing, so neighbouring plots and their tap boxes never
        // touch. The box spans y -0.1 to 0.3 and so encloses the plot, whose top is at 0.1, the
        // height the structures stand on.
        plot.size = {AreaSpacing - 1.0f, 0.4f, 11.0f};
        IdleSceneMeshes::ShapePart(*area, "Plot", "Mesh.Cube", Plot, {0, 0.05f, 0}, {AreaSpacing - 1.0f, 0.1f, 11.0f});
        areaView._worldUiView = &Bubble(*area);
        // The marker that something can be built here: a ring on the plot that pulses.
        GameObject& marker = IdleSceneMeshes::ShapePart(*area, "Marker", "Mesh.Cylinder", Color(1.0f, 0.85f, 0.3f),
                                                        {-5.0f, 0.12f, -4.2f}, {1.0f, 0.05f, 1.0f});
        // The area view holds the marker's pulse in its list of animations, as the bubble's view
        // does with its own.
        areaView._animations.emplace_back(&marker.AddComponent<UiPulse>());
        const int buildings = static_cast<int>(config.Buildings.size());
        for (int b = 0; b < buildings; ++b) {
            // Centred like the areas: four buildings stand at -4.05, -1.35, 1.35 and 4.05. The
            // widest house body is 2.3, so the outer ones end at 5.2, inside the plot's edge at
            // 5.5.
            const float x = (static_cast<float>(b) - (buildings - 1) * 0.5f) * BuildingSpacing;
            areaView._buildings.emplace_back(&BuildingPlace(*area, b, {x, 0.1f, -2.0f}));
        }
        // Decorations fill the back row from the left (-3, 0, 3) and upgrades from the right (3.5,
        // 0.5, -2.5), all at z 2.8. Three structures in total fit; with two of each, the second
        // ones would stand half a unit apart.
        for (std::size_t d = 0; d < config.Decorations.size(); ++d)
            areaView._decorations.emplace_back(&StructurePlace<IdleDecorationView>(
                *area, "Decoration", static_cast<int>(d), {-3.0f + 3.0f * static_cast<float>(d), 0.1f, 2.8f}));
        for (std::size_t u = 0; u < config.IslandUpgrades.size(); ++u)
            areaView._islandUpgrades.emplace_back(&StructurePlace<IdleIslandUpgradeView>(
                *area, "IslandUpgrade", static_cast<int>(u), {3.5f - 3.0f * static_cast<float>(u), 0.1f, 2.8f}));
        area->SetActive(true);
        view._areas.emplace_back(&areaView);
    }
    GameObject* sign = GameObject::Create("SignParent");
    sign->transform().SetParent(&root.transform(), false);
    // Stands 2.5 units beyond the right edge of the grass, at x 22.5 for a width of 40. The object
    // is only an empty parent; the signs are templates of their own.
    sign->transform().SetLocalPosition({width * 0.5f + 2.5f, 0, 2.0f});
    view._signParent = &sign->transform();
}

// Builds the empty lot for look 0 or below, otherwise a house that grows with the look. The lot
// returns before the asset view is added, so code that uses a look has to accept one without that
// component.
void IdleIslandPrefabs::BuildBuildingLook(GameObject& root, int look) {
    if (look <= 0) {
        IdleSceneMeshes::ShapePart(root, "Lot", "Mesh.Cube", Soil, {0, 0.05f, 0}, {2.2f, 0.1f, 2.2f});
        return;
    }
    auto& asset = root.AddComponent<IdleBuildingAssetView>();
    const float n = static_cast<float>(look);
    // Look 1 is 1.82 wide and 1.5 high, look 5 is 2.3 wide and 3.5 high. The width has to stay
    // below the building spacing of 2.7.
    const float w = 1.7f + 0.12f * n;
    const float h = 1.0f + 0.5f * n;
    GameObject& body =
        IdleSceneMeshes::ShapePart(root, "Body", "Mesh.Cube", Color::white(), {0, h * 0.5f, 0}, {w, h, w});
    // Only the body is handed over for recolouring; it starts white, while the roof and the extras
    // keep their fixed colours.
    asset.RendererToColor = body.GetComponent<engine::MeshRenderer>();
    IdleSceneMeshes::ShapePart(root, "Roof", "Mesh.Cone", Roof, {0, h + 0.35f, 0}, {w + 0.1f, 0.7f, w + 0.1f});
    // The extras add up: looks 3 and 4 have the tower, look 5 the tower and the dome. The tower's
    // centre is at half its height, which keeps its foot on the ground.
    if (look >= 3)
        IdleSceneMeshes::ShapePart(root, "Tower", "Mesh.Cylinder", Stone, {w * 0.5f, h * 0.6f, w * 0.5f},
                                   {0.5f, h * 1.2f, 0.5f});
    // At look 5 the tower ends at 4.2 and the dome's centre is at 4.375, so the sphere sinks
    // slightly into the tower and closes its top.
    if (look >= 5)
        IdleSceneMeshes::ShapePart(root, "Dome", "Mesh.Sphere", Stone, {w * 0.5f, h * 1.25f, w * 0.5f},
                                   {0.7f, 0.7f, 0.7f});
    GameObject* sign = GameObject::Create("Sign");
    sign->transform().SetParent(&root.transform(), false);
    // The anchor lies 0.15 outside the left wall at the front corner and rises with the house,
    // from 0.825 at look 1 to 1.925 at look 5. The board hangs below it.
    sign->transform().SetLocalPosition({-w * 0.5f - 0.15f, h * 0.55f, -w * 0.5f});
    IdleSceneMeshes::ShapePart(*sign, "SignBoard", "Mesh.Cube", Board, {0, -0.25f, 0}, {0.5f, 0.4f, 0.06f});
    asset.SignParent = &sign->transform();
}

// The loop includes `level` itself, so level 1 has two trees and level 2 three.
void IdleIslandPrefabs::BuildDecorationLevel(GameObject& root, int level) {
    // A grove: one more tree for every level, each tree a part that grows in.
    for (int t = 0; t <= level; ++t) {
        GameObject* tree = GameObject::Create(Indexed("Tree", t));
        tree->transform().SetParent(&root.transform(), false);
        // Trees zigzag in depth: x alternates between -0.35 and 0.35 while z runs -0.9, 0, 0.9.
        tree->transform().SetLocalPosition(
            {0.7f * static_cast<float>(t % 2) - 0.35f, 0, 0.9f * static_cast<float>(t) - 0.9f});
        // The trunk ends at 0.8 and the crown begins at 0.6, so no gap shows between them.
        IdleSceneMeshes::ShapePart(*tree, "Trunk", "Mesh.Cylinder", Wood, {0, 0.4f, 0}, {0.25f, 0.8f, 0.25f});
        IdleSceneMeshes::ShapePart(*tree, "Crown", "Mesh.Cone", Leaves, {0, 1.3f, 0}, {1.0f, 1.4f, 1.0f});
    }
}

void IdleIslandPrefabs::BuildIslandUpgradeLevel(GameObject& root, int level) {
    // A lighthouse that gains a storey per level.
    const float h = 1.4f + 0.8f * static_cast<float>(level);
    // Level 1 gives a height of 2.2. Lamp and cap are placed relative to h, so they stay on top at
    // any level.
    IdleSceneMeshes::ShapePart(root, "Tower", "Mesh.Cylinder", Stone, {0, h * 0.5f, 0}, {1.0f, h, 1.0f});
    IdleSceneMeshes::ShapePart(root, "Lamp", "Mesh.Sphere", Color(1.0f, 0.85f, 0.3f), {0, h + 0.3f, 0},
                               {0.7f, 0.7f, 0.7f});
    IdleSceneMeshes::ShapePart(root, "Cap", "Mesh.Cone", Roof, {0, h + 0.85f, 0}, {1.1f, 0.6f, 1.1f});
}

// Only names and builders are recorded here. The loop variables are captured by value because a
// builder may run after its loop has ended.
void IdleIslandPrefabs::Register() {
    for (int i = 0; i < 3; ++i)
        engine::Addressables::RegisterPrefab(Indexed("IdleIsland", i), [i](GameObject& root) {
            // The configuration is read when the island is built, so it need not exist yet at
            // registration.
            const IIdleConfig* config = IdleService::Config();
            if (config == nullptr || static_cast<std::size_t>(i) >= config->IdleIslands().size()) {
                IdleMissingAssets::Report("island in the configuration", std::to_string(i));
                // An island missing from the configuration is reported but still gets its view, so
                // the template carries the same component as a configured one.
                root.AddComponent<IdleIslandView>();
                return;
            }
            BuildIsland(root, i, config->IdleIslands()[static_cast<std::size_t>(i)]);
        });
    for (int look = 0; look <= 5; ++look)
        engine::Addressables::RegisterPrefab(Indexed("IdleBuilding", look),
                                             [look](GameObject& root) { BuildBuildingLook(root, look); });
    // Starts at 1 because a decoration has no model at level 0.
    for (int level = 1; level <= 2; ++level)
        engine::Addressables::RegisterPrefab(Indexed("IdleDecoration", level),
                                             [level](GameObject& root) { BuildDecorationLevel(root, level); });
    engine::Addressables::RegisterPrefab("IdleIslandUpgrade1",
                                         [](GameObject& root) { BuildIslandUpgradeLevel(root, 1); });
    engine::Addressables::RegisterPrefab("IdleIslandUnlockLevel", BuildLevelSign);
    engine::Addressables::RegisterPrefab("IdleIslandUnlockComingSoon", BuildComingSoonSign);
    engine::Addressables::RegisterPrefab("IdleUpgradeBuildingConfetti", BuildConfetti);
}

}  // namespace corvane
