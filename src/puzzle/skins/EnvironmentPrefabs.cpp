/*
 * Builds the scenery of four environments from simple meshes and registers each builder under an
 * address. Part makes a placed child, Shape gives an object its mesh and colour, and the Build
 * functions put these together under the root with the matching view component. The child names
 * are a contract: the views look their parts up by these names when they wake. All positions are
 * local, so the scenery scales and moves with its root.
 */
#include "puzzle/skins/EnvironmentPrefabs.hpp"

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/MeshShapes.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/skins/CampingEnvironmentView.hpp"
#include "puzzle/skins/ChocolateEnvironmentView.hpp"
#include "puzzle/skins/FarmEnvironmentView.hpp"
#include "puzzle/skins/PolarEnvironmentView.hpp"

namespace Qor {

namespace {

// The scenery stands behind the board (the camera looks along +z), around its edges; the view scales it
// with the board.
constexpr float Behind = 2.0f;

// The new child is attached without keeping its world placement, and position and scale are then
// set relative to the parent. A scaled parent therefore also scales whatever is put below it.
engine::GameObject& Part(engine::GameObject& parent, const char* name, engine::Vector3 position,
                         engine::Vector3 scale = engine::Vector3::one()) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    child->transform().SetLocalPosition(position);
    child->transform().SetLocalScale(scale);
    return *child;
}

engine::MeshRenderer& Shape(engine::GameObject& object, const char* mesh, engine::Color color) {
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Resources::Load<engine::Mesh>(mesh));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // Every call makes its own material, so recolouring one part, as the chocolate view does with
    // its bar, leaves the others as they are.
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor(color);
    renderer.SetSharedMaterial(material);
    renderer.sortingOrder = -3;
    return renderer;
}

engine::GameObject& ShapePart(engine::GameObject& parent, const char* name, const char* mesh, engine::Color color,
                              engine::Vector3 position, engine::Vector3 scale) {
    engine::GameObject& part = Part(parent, name, position, scale);
    Shape(part, mesh, color);
    return part;
}

// The trunk and crown are placed from the tree's own origin, so a shake of the tree turns both
// about its foot. For a height of 8 the trunk is centred at 2 with a vertical scale of 4, and the
// crown at 6 with 5.6.
void Tree(engine::GameObject& trees, int index, engine::Vector3 at, float height) {
    engine::GameObject& tree = Part(trees, ("Tree" + std::to_string(index)).c_str(), at);
    ShapePart(tree, "Trunk", "Mesh.Cylinder", engine::Color(0.45f, 0.3f, 0.15f), {0.0f, height * 0.25f, 0.0f},
              {0.6f, height * 0.5f, 0.6f});
    ShapePart(tree, "Crown", "Mesh.Cone", engine::Color(0.15f, 0.45f, 0.2f), {0.0f, height * 0.75f, 0.0f},
              {2.4f, height * 0.7f, 2.4f});
}

void BuildCamping(engine::GameObject& root) {
    root.AddComponent<CampingEnvironmentView>();
    // The group already stands at the Behind depth, which is why the spots below have a z of 0.
    engine::GameObject& trees = Part(root, "Trees", {0.0f, 0.0f, Behind});
    const engine::Vector3 spots[] = {{-22, -14, 0}, {-24, 2, 0}, {-21, 16, 0}, {22, -12, 0}, {24, 4, 0}, {21, 18, 0}};
    // The remainder of i by 3 gives the heights 6, 7, 8, 6, 7, 8.
    for (int i = 0; i < 6; ++i) Tree(trees, i, spots[i], 6.0f + static_cast<float>(i % 3));
    // Hangs from the root and not from "Trees", as the camping view shakes every child of that
    // group.
    ShapePart(root, "Tent", "Mesh.Cone", engine::Color(0.85f, 0.45f, 0.15f), {-20.0f, -24.0f, Behind}, {6, 5, 6});
}

// A belt texture of light and dark stripes: its offset scrolls while the line rolls.
std::shared_ptr<engine::Texture2D> BeltTexture() {
    auto texture = std::make_shared<engine::Texture2D>(8, 1);
    for (int x = 0; x < 8; ++x)
        texture->SetPixel(x, 0, x % 2 == 0 ? engine::Color(0.25f, 0.25f, 0.28f) : engine::Color(0.55f, 0.55f, 0.6f));
    texture->Apply();
    texture->SetName("ChocolateBelt");
    return texture;
}

void BuildChocolate(engine::GameObject& root) {
    auto& view = root.AddComponent<ChocolateEnvironmentView>();
    view.ChocolateColors = {engine::Color(0.36f, 0.2f, 0.1f), engine::Color(0.55f, 0.35f, 0.2f),
                            engine::Color(0.95f, 0.9f, 0.8f)};
    // The target of the ChocolateRoot move, in the same local space as its start at (4, 22) below:
    // the bar rides 10 units to the left at a constant height. These settings replace the defaults
    // of the view.
    view.FallPosition = {-6.0f, 22.0f, Behind};
    view.FallRotation = {0.0f, 0.0f, 80.0f};
    view.RollSpeed = 0.6f;
    ShapePart(root, "ChocolateMachine", "Mesh.RoundedCube", engine::Color(0.7f, 0.2f, 0.25f), {6.0f, 26.0f, Behind},
              {8, 6, 4});
    // White leaves the stripe colours of the belt texture untinted. The texture goes into
    // "_BaseMap", the same property whose offset the view scrolls; the two names must stay alike.
    engine::MeshRenderer& belt = Shape(Part(root, "AssemblyLine", {0.0f, 21.0f, Behind}, {24.0f, 1.0f, 3.0f}),
                                       "Mesh.Cube", engine::Color(1.0f, 1.0f, 1.0f));
    belt.material().SetTexture("_BaseMap", BeltTexture());
    // Two nested objects keep the movements apart: the root carries the bar along the belt, while
    // the bar itself drops 5 units and tips over in the root's space.
    engine::GameObject& chocolateRoot = Part(root, "ChocolateRoot", {4.0f, 22.0f, Behind});
    ShapePart(chocolateRoot, "Chocolate", "Mesh.RoundedCube", engine::Color(0.36f, 0.2f, 0.1f), {0, 0, 0}, {3, 1, 2});
}

// Shared by the farm and polar scenery, which differ here only in the view type; TView must have
// the HappySprites and SadSprites lists of the bubble view.
template <class TView>
void BuildBubbles(engine::GameObject& root) {
    auto& view = root.AddComponent<TView>();
    const auto picture = [](const char* sprite) {
        std::shared_ptr<engine::Sprite> found = engine::Resources::Load<engine::Sprite>(sprite);
        return found ? found->texture() : nullptr;
    };
    // A sprite that is not found leaves its list empty; the bubble still appears then, but is
    // given a null picture.
    if (auto happy = picture("UiEmojiHappy")) view.HappySprites = {happy};
    if (auto sad = picture("UiEmojiSad")) view.SadSprites = {sad};
    engine::GameObject& bubbles = Part(root, "Bubbles", {0.0f, 0.0f, Behind});
    // The order of these two is fixed by the view, which shows child 0 for a won level and child 1
    // for a lost one. They also need the same scale, because the view takes the first child's
    // scale for both.
    ShapePart(bubbles, "Happy", "Mesh.Sphere", engine::Color(1, 1, 1), {-18.0f, 22.0f, 0.0f}, {7, 7, 1});
    ShapePart(bubbles, "Sad", "Mesh.Sphere", engine::Color(1, 1, 1), {18.0f, 22.0f, 0.0f}, {7, 7, 1});
}

void BuildFarm(engine::GameObject& root) {
    BuildBubbles<FarmEnvironmentView>(root);
    ShapePart(root, "Barn", "Mesh.Cube", engine::Color(0.7f, 0.15f, 0.1f), {-22.0f, -18.0f, Behind}, {8, 7, 6});
    ShapePart(root, "Hay", "Mesh.Cylinder", engine::Color(0.9f, 0.8f, 0.35f), {22.0f, -20.0f, Behind}, {4, 3, 4});
}

void BuildPolar(engine::GameObject& root) {
    BuildBubbles<PolarEnvironmentView>(root);
    ShapePart(root, "Igloo", "Mesh.Sphere", engine::Color(0.92f, 0.96f, 1.0f), {-22.0f, -20.0f, Behind}, {9, 6, 9});
    ShapePart(root, "Ice", "Mesh.Gem", engine::Color(0.6f, 0.85f, 1.0f), {22.0f, -18.0f, Behind}, {4, 7, 4});
}

}  // namespace

// The addresses here are the ones a template is asked for by. Each builder puts an EnvironmentView
// on the root, without which EnvironmentTemplates::Get would return null.
void EnvironmentPrefabs::Register() {
    engine::Addressables::RegisterPrefab("CampingEnvironment", BuildCamping);
    engine::Addressables::RegisterPrefab("ChocolateEnvironment", BuildChocolate);
    engine::Addressables::RegisterPrefab("FarmEnvironment", BuildFarm);
    engine::Addressables::RegisterPrefab("PolarEnvironment", BuildPolar);
}

}  // namespace Qor
