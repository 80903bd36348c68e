#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "UiFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/LayerMask.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/RenderSettings.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"

using namespace engine;

class WorldAssetsTest : public UiTest {};

TEST_F(WorldAssetsTest, PngRoundTripKeepsRowsBottomFirst) {
    Texture2D source(3, 2);
    source.SetPixel32(0, 0, Color32(255, 0, 0, 255));  // bottom-left: red
    source.SetPixel32(2, 1, Color32(0, 0, 255, 128));  // top-right: half-transparent blue
    std::vector<std::uint8_t> png = source.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    auto decoded = Texture2D::Decode(png, "tiny");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(decoded->GetPixel32(2, 1), Color32(0, 0, 255, 128));
    EXPECT_EQ(decoded->GetPixel(2, 1).b, 1.0f);
    // Reads outside clamp to the edge.
    EXPECT_EQ(decoded->GetPixel32(-5, -5), Color32(255, 0, 0, 255));

    // Bytes that are no image: a logged error, nothing decoded, the old contents kept.
    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_EQ(Texture2D::Decode(junk), nullptr);
    EXPECT_FALSE(decoded->LoadImage(junk));
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_FALSE(Console::Captured(LogChannel::Error).empty());
}

TEST_F(WorldAssetsTest, SpritesAreRectanglesOfTheirTexture) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto sprite = Sprite::Create(texture, Rect(50, 25, 100, 50), {0.5f, 0.5f}, 50);
    EXPECT_EQ(sprite->uvRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(sprite->worldSize(), Vector2(2, 1));
    EXPECT_THROW(Sprite::Create(texture, Rect(150, 0, 100, 10)), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr), std::invalid_argument);
    EXPECT_EQ(Sprite::Create(texture)->rect(), Rect(0, 0, 200, 100));
}

TEST_F(WorldAssetsTest, MeshesCheckTheirDataAndComputeNormalsAndBounds) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 2}});
    EXPECT_EQ(mesh.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(1, 1, 2));
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 4}), std::invalid_argument);
    EXPECT_THROW(mesh.SetColors({Color::red()}), std::invalid_argument);
    mesh.SetTriangles({0, 1, 2});
    mesh.SetUVs({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    mesh.RecalculateNormals();
    // Clockwise seen from -z: the face looks towards -z.
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.normals()[3], Vector3(0, 0, 0));  // on no triangle
}

TEST_F(WorldAssetsTest, RendererColourComesFromTheBlockThenTheMaterial) {
    auto* o = GameObject::Create("Cube");
    o->AddComponent<MeshFilter>();
    auto& r = o->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>("Lit");
    shared->SetColor(Color::green());
    r.SetSharedMaterial(shared);
    EXPECT_EQ(r.ResolvedColor(), Color::green());
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color::red());
    auto texture = std::make_shared<Texture2D>(2, 2);
    block.SetTexture("_BaseMap", texture);
    r.SetPropertyBlock(block);
    EXPECT_EQ(r.ResolvedColor(), Color::red());
    EXPECT_EQ(r.ResolvedTexture(), texture.get());
    MaterialPropertyBlock read;
    r.GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_BaseColor"), Color::red());
    // The renderer's own material is a copy: the shared one is untouched.
    r.material().SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::green());
    r.SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_EQ(r.ResolvedColor(), Color::blue());
}

TEST_F(WorldAssetsTest, BoxRaysRespectTransformLayersAndDistance) {
    auto* box = GameObject::Create("Box");
    box->transform().SetPosition({0, 0, 10});
    box->transform().SetEulerAngles({0, 45, 0});
    box->transform().SetLocalScale({2, 2, 2});
    box->AddComponent<BoxCollider>();  // 2 x 2 x 2 in the world
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.gameObject(), box);
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-3f);  // a corner faces the ray
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 5.0f));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 3, 0}, {0, 0, 1}), hit));

    box->SetLayer(LayerMask::IgnoreRaycastLayer);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    LayerMask::SetLayerName(9, "Islands");
    box->SetLayer(LayerMask::NameToLayer("Islands"));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, Physics::Infinity, LayerMask::GetMask({"Islands"})));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, Physics::Infinity, LayerMask::GetMask({"UI"})));
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
}

TEST_F(WorldAssetsTest, SceneWideValuesResetBetweenTests) {
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetAmbientLight(Color::red());
    Physics::SetGravity({0, -20, 0});
    Physics2D::SetGravity({0, 0});
    StaticReset::RunAll();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
}
