/*
 * Builds the ground and grid from the level bounds at link time, dresses them from the selected
 * environment skin, then follows later skin and bounds events through listeners on the linked
 * entity. A copy must first swap the template's part pointers for its own, in Awake or at the
 * latest in Link, before either step uses them. Two pieces of state tie the methods together: the
 * entity handle says where listeners have to be removed, and the environment reference says which
 * object to replace or refit.
 */
#include "puzzle/hud/LevelBackgroundView.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/Renderer.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/LevelMeshGenerator.hpp"
#include "puzzle/hud/HudSkins.hpp"
#include "puzzle/hud/PitGrid.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"
#include "puzzle/skins/EnvironmentView.hpp"

namespace Qor {

LevelBackgroundView::LevelBackgroundView(const LevelBackgroundView& other)
    : Cloneable(other),
      meshFilter(other.meshFilter),
      GridQuad(other.GridQuad),
      EnvironmentParent(other.EnvironmentParent),
      GridRenderer(other.GridRenderer),
      GroundRenderer(other.GroundRenderer) {
    const auto path = [&other](const engine::Component* part) {
        return ViewPartPath::Of(other, part != nullptr ? &part->transform() : nullptr);
    };
    // The pointers copied above still name the template's parts, so each part's place under the
    // template is recorded for the copy to look up later.
    _paths = PartPaths{path(meshFilter), ViewPartPath::Of(other, GridQuad ? &GridQuad->transform() : nullptr),
                       ViewPartPath::Of(other, EnvironmentParent), path(GridRenderer), path(GroundRenderer)};
}

LevelBackgroundView::~LevelBackgroundView() = default;

void LevelBackgroundView::Awake() { ResolveParts(); }

void LevelBackgroundView::ResolveParts() {
    // Paths exist only in a copy that is not resolved yet; in a view that was not copied, or when
    // Link follows Awake, the pointers stay as they are.
    if (!_paths) return;
    ViewPartPath::Remap(*this, _paths->meshFilter, meshFilter);
    ViewPartPath::Remap(*this, _paths->GridQuad, GridQuad);
    ViewPartPath::Remap(*this, _paths->EnvironmentParent, EnvironmentParent);
    ViewPartPath::Remap(*this, _paths->GridRenderer, GridRenderer);
    ViewPartPath::Remap(*this, _paths->GroundRenderer, GroundRenderer);
    _paths.reset();
}

void LevelBackgroundView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    ResolveParts();
    // Linking again without an Unlink would otherwise overwrite the handle and leave this view
    // registered on the earlier entity.
    RemoveListeners();
    StavoView::Link(contexts, entity);
    entity.AddAnySkinSelectedListener(this);
    entity.AddAnyLevelBoundsListener(this);
    _listening = ecs::EntityHandle<corvane::GameEntity>(&entity);
    GenerateGround();
    UpdateEnvironment();
}

void LevelBackgroundView::Unlink() {
    RemoveListeners();
    StavoView::Unlink();
}

void LevelBackgroundView::OnDestroy() {
    RemoveListeners();
    StavoView::OnDestroy();
}

void LevelBackgroundView::RemoveListeners() {
    // Taken and cleared first, so the view forgets the entity on both ways out, even when the
    // object was reused.
    const ecs::EntityHandle<corvane::GameEntity> listening = _listening;
    _listening = {};
    // Only while the entity object is still that entity (entities are reused after release).
    if (!listening.IsSameEntity()) return;
    corvane::GameEntity* entity = listening.Raw();
    if (entity->hasAnySkinSelectedListener()) entity->RemoveAnySkinSelectedListener(this, true);
    if (entity->hasAnyLevelBoundsListener()) entity->RemoveAnyLevelBoundsListener(this, true);
}

EnvironmentView* LevelBackgroundView::environment() const { return _environment.get(); }

void LevelBackgroundView::GenerateGround() {
    corvane::GameContext& game = *contexts()->game;
    // Only Link gets here, so the bounds must be set by then for a ground to be built.
    if (!game.hasLevelBounds()) return;
    const engine::Vector3 size = game.levelBounds().Value.size();
    const float width = size.x;
    const float height = size.y;
    if (meshFilter != nullptr)
        meshFilter->SetSharedMesh(corvane::LevelMeshGenerator::GenerateLevel(game, static_cast<int>(std::lround(width)),
                                                                             static_cast<int>(std::lround(height))));
    // The ground's pit is centred on (100, 100) of its own frame: that point goes to the board's centre.
    transform().SetPosition(engine::Vector3(width * 0.5f - 100.0f, height * 0.5f - 100.0f, -0.7f));
    // The grid's lines fall between the cells: half a cell off on an axis with an even number of cells.
    if (GridQuad == nullptr) return;
    // A board of 7 by 8 cells gives x = 100.5 - 0.5 = 100 and y = 100.5 - 0 = 100.5.
    const engine::Vector3 grid(100.5f - std::fmod(width, 2.0f) * 0.5f, 100.5f - std::fmod(height, 2.0f) * 0.5f, 0.99f);
    GridQuad->transform().SetLocalPosition(grid);
    // A grid that draws its own lines keeps them inside the pit (the board's columns and rows).
    if (auto* lines = GridQuad->GetComponent<PitGrid>()) {
        // The limits reach half a cell past the board on each side and are relative to the grid's
        // own position: width 7 gives -4 to 4, width 8 gives -5 to 4.
        const float halfColumns = (width + 1.0f) * 0.5f;
        const float halfRows = (height + 1.0f) * 0.5f;
        lines->Fit(100.0f - halfColumns - grid.x, 100.0f - halfRows - grid.y, 100.0f + halfColumns - grid.x,
                   100.0f + halfRows - grid.y);
    }
}

void LevelBackgroundView::UpdateEnvironment() {
    corvane::Contexts& contexts = *this->contexts();
    if (!HudSkins::AnySkinOfType(*contexts.game, HudSkins::EnvironmentType)) return;
    const auto* skin = HudSkins::Selected<EnvironmentSkinData>(*contexts.game, HudSkins::EnvironmentType);
    if (skin == nullptr) return;
    // A skin without a material leaves the renderer with the one it has.
    if (skin->GridMaterial && GridRenderer != nullptr) GridRenderer->SetSharedMaterial(skin->GridMaterial);
    if (skin->GroundMaterial && GroundRenderer != nullptr) GroundRenderer->SetSharedMaterial(skin->GroundMaterial);
    if (EnvironmentView* old = _environment.get()) {
        old->DestroyEnvironment();
        engine::Object::Destroy(&old->gameObject());
    }
    // Cleared before the checks below, so a skin without an environment object leaves no old view
    // for bounds events to reach.
    _environment.reset();
    if (skin->EnvironmentView == nullptr) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*skin->EnvironmentView, EnvironmentParent);
    copy->SetActive(true);
    EnvironmentView* environment = copy->GetComponent<EnvironmentView>();
    if (environment == nullptr) return;
    _environment = environment;
    environment->AnimateEnvironment();
    // The new copy missed earlier bounds events, so it gets the current bounds here.
    if (contexts.game->hasLevelBounds()) environment->UpdateLevelBounds(contexts.game->levelBounds().Value);
}

void LevelBackgroundView::OnAnySkinSelected(corvane::GameEntity&, const std::string& type, const std::string&,
                                            const std::string&) {
    if (type == HudSkins::EnvironmentType) UpdateEnvironment();
}

void LevelBackgroundView::OnAnyLevelBounds(corvane::GameEntity&, const engine::Bounds& value) {
    if (EnvironmentView* environment = _environment.get()) environment->UpdateLevelBounds(value);
}

}  // namespace Qor
