/*
 * Builds puzzle boards from the images in the configuration. CreateLevel and CreateChallenge
 * follow one path: check the camera and the image, remove the previous board, create one entity
 * per cell, then place the level entity, fit the camera and reset the round's state. The order
 * matters, because PlaceBoard publishes the bounds that FitCamera reads, and the image checks
 * throw while the old board still stands. The cell group and the remembered level entity are what
 * the next board uses to clear this one.
 */
#include "puzzle/CustomLevelProvider.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/world/Camera.hpp"
#include "engine/world/Sprite.hpp"
#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/BoardCameraFit.hpp"
#include "puzzle/LevelImage.hpp"
#include "puzzle/provider/BoardDelayedCalls.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IQorConfig.hpp"

namespace corvane {

namespace {

constexpr const char* Normal = "Normal";
constexpr const char* Bonus = "Bonus";
constexpr const char* Challenge = "Challenge";

}  // namespace

CustomLevelProvider::CustomLevelProvider(Contexts& contexts)
    : AbstractChallengeLevelProvider(contexts), _cells(contexts.game->GetGroup(GameMatcher::QorGridCell())) {}

IQorConfig& CustomLevelProvider::Config() const { return *_contexts.config->qor(); }

// An empty list, an index out of range and a null entry each throw with the list's name, so
// callers can use the returned reference without a null check.
const engine::Sprite& CustomLevelProvider::ImageAt(const std::vector<engine::Sprite*>& list, int index,
                                                   const char* name) const {
    if (list.empty()) throw std::out_of_range(std::string("Qor Config: ") + name + " is empty");
    if (index < 0 || index >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(index)] == nullptr)
        throw std::out_of_range(std::string("Qor Config: ") + name + " has no image at index " + std::to_string(index));
    return *list[static_cast<std::size_t>(index)];
}

void CustomLevelProvider::Initialize() {
    IQorConfig& config = Config();
    _contexts.game->ReplaceLevelCount(static_cast<int>(config.LevelTextures().size()));
    _contexts.game->ReplaceChallengeCount(static_cast<int>(config.ChallengeTextures().size()));
}

// Measures between cell positions, not outer cell edges: cells with x from 0 to 6 give a width of
// 6 and a centre of 3, and a single cell gives size 0. BoardCameraFit adds the missing cell back,
// so padding must not be added here.
engine::Bounds CustomLevelProvider::GetRealBounds(const std::vector<engine::Vector2Int>& positions) {
    if (positions.empty()) throw std::invalid_argument("A board without cells has no bounds");
    engine::Vector2Int min = positions.front();
    engine::Vector2Int max = positions.front();
    for (const engine::Vector2Int& p : positions) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const engine::Vector3 center(static_cast<float>(min.x + max.x) / 2.0f, static_cast<float>(min.y + max.y) / 2.0f, 0);
    const engine::Vector3 size(static_cast<float>(max.x - min.x), static_cast<float>(max.y - min.y), 0);
    return engine::Bounds(center, size);
}

void CustomLevelProvider::CleanUp() {
    AbstractChallengeLevelProvider::CleanUp();
    BoardDelayedCalls::Instance().NewBoard();
}

void CustomLevelProvider::RemovePreviousBoard() {
    // The zoom-out and the result of the previous board must not reach the new one.
    BoardDelayedCalls::Instance().NewBoard();
    // The group is copied into a buffer first, because removing the grid component below takes the
    // entity out of this very group while the loop runs.
    _cells.GetEntities(_cellBuffer);
    for (GameEntity* cell : _cellBuffer) {
        // The position leaves the index now, so the new board may take it in this same frame.
        cell->RemoveQorGridCell();
        if (!cell->isDestroyed()) cell->isDestroyed(true);
    }
    _cellBuffer.clear();
    // The entity object may have been destroyed and reused since (a game switch destroys tagged entities):
    // only the same entity is marked.
    if (_levelEntity != nullptr && _levelEntity->isEnabled() && _levelEntity->creationIndex() == _levelEntityIndex &&
        !_levelEntity->isDestroyed())
        _levelEntity->isDestroyed(true);
    // Forgetting the entity keeps a second call from marking it again, for instance when two
    // boards are built in a row.
    _levelEntity = nullptr;
    if (_contexts.game->hasLevelBounds()) _contexts.game->RemoveLevelBounds();
}

// Needs at least one position; GetRealBounds throws on an empty list before any entity is created.
// The creation index is stored beside the pointer because RemovePreviousBoard compares both to
// recognise the entity later.
void CustomLevelProvider::PlaceBoard(const std::vector<engine::Vector2Int>& positions) {
    const engine::Bounds bounds = GetRealBounds(positions);
    _levelEntity = _contexts.game->CreateEntity();
    _levelEntityIndex = _levelEntity->creationIndex();
    _contexts.game->ReplaceLevelBounds(bounds);
    _levelEntity->AddAssetReference(&Assets::CatalogCollection()->Game.LevelMeshRef, false);
}

// Called at the start of both create methods, since FitCamera dereferences the camera without a
// check and runs only after the previous board has been removed.
void CustomLevelProvider::RequireCamera() const {
    if (!_contexts.game->hasCamera() || _contexts.game->camera().Value == nullptr)
        throw std::logic_error("The board camera does not exist: the camera feature creates it before any board");
}

// Requires the level bounds, so PlaceBoard must have run for this board.
void CustomLevelProvider::FitCamera() {
    GameContext& game = *_contexts.game;
    const engine::Bounds bounds = game.levelBounds().Value;
    const engine::Vector3 min = bounds.min();
    const engine::Vector3 max = bounds.max();
    // Bounds hold floats, so the corners are rounded back to whole cells; a plain cast would turn
    // a 4.9999 into 4 and shrink the board by a cell.
    const engine::Vector2Int rectMin(static_cast<int>(std::lround(min.x)), static_cast<int>(std::lround(min.y)));
    const engine::Vector2Int rectMax(static_cast<int>(std::lround(max.x)), static_cast<int>(std::lround(max.y)));
    int top = 0;
    int bottom = 0;
    // Without a published safe area both insets stay 0 and the fit uses the full screen height.
    if (_contexts.app->hasSafeArea()) {
        top = _contexts.app->safeArea().Top;
        bottom = _contexts.app->safeArea().Bottom;
    }
    const BoardCameraFit::Result fit = BoardCameraFit::Apply(*game.camera().Value, rectMin, rectMax, top, bottom);
    game.ReplaceQorCameraDistance(fit.distance / 20.0f);
}

// Clears what the last round left behind: the finished, spreading and won flags and the flip
// count. A finished flag that survived would make the new board look already played. CreateLevel
// may set the spread flag again afterwards, so that step has to stay behind this call.
void CustomLevelProvider::ResetLevelState(const std::string& type, int level) {
    GameContext& game = *_contexts.game;
    GameStateContext& state = *_contexts.gameState;
    game.ReplaceQorLevelType(type);
    game.ReplaceCurrentLevel(level);
    state.isQorLevelFinished(false);
    state.isQorSpread(false);
    state.isQorSpreadingPrimed(false);
    game.ReplaceQorFlipCount(0);
    game.isQorWon(false);
    game.isQorRoundFinished(false);
}

void CustomLevelProvider::CreateLevel(int level) {
    GameContext& game = *_contexts.game;
    IQorConfig& config = Config();
    // Refused before the modulo, because the remainder of a negative level is negative in C++: -1
    // % 12 is -1, not 11.
    if (level < 0) throw std::out_of_range("CreateLevel: the level index " + std::to_string(level) + " is negative");
    RequireCamera();

    if (game.isQorFlagJustCompletedBonusLevel()) game.isQorFlagJustCompletedBonusLevel(false);
    const std::string type = game.hasQorLevelType() ? game.qorLevelType().Value : std::string(Normal);

    // Both lists are looked up for every board, whatever the type.
    const int levelCount = static_cast<int>(config.LevelTextures().size());
    // Tested here although ImageAt also rejects an empty list, because the modulo on the next line
    // would divide by zero first.
    if (levelCount == 0) throw std::out_of_range("Qor Config: LevelTextures is empty");
    // Levels repeat once the images run out: with 12 images, level 14 uses index 2, and 2 is also
    // what ResetLevelState stores as the current level.
    const int i = level % levelCount;
    const engine::Sprite& levelImage = ImageAt(config.LevelTextures(), i, "LevelTextures");
    const int bonusCount = static_cast<int>(config.BonusTextures().size());
    if (bonusCount == 0) throw std::out_of_range("Qor Config: BonusTextures is empty");
    // The bonus index comes from the wrapped level index, not from the level: with 12 level images
    // and 5 bonus images, level 14 gives 2 % 5 = 2, whereas 14 % 5 would be 4.
    const engine::Sprite& bonusImage = ImageAt(config.BonusTextures(), i % bonusCount, "BonusTextures");
    // Any type other than Bonus takes the level image.
    const engine::Sprite& image = type == Bonus ? bonusImage : levelImage;

    const LevelImage::Board board = LevelImage::ReadBoard(image, config);
    if (board.cells.empty())
        throw std::runtime_error("Qor Config: the image \"" + image.name() + "\" has no board cell");
    // Every occupant must have a colour before the old board is touched. Negative occupants pass,
    // as they mark cells without one.
    for (const LevelImage::Cell& cell : board.cells) {
        if (cell.occupant >= static_cast<int>(config.OccupationColors().size()))
            throw std::out_of_range("Qor Config: OccupationColors has no colour for occupant " +
                                    std::to_string(cell.occupant));
    }

    game.ReplaceColorSelected(0);
    RemovePreviousBoard();

    std::vector<engine::Vector2Int> positions;
    std::vector<engine::Vector2> solution;
    positions.reserve(board.cells.size());
    engine::AssetReference* cellRef = &Assets::CatalogCollection()->Game.CellRef;
    for (const LevelImage::Cell& cell : board.cells) {
        GameEntity* entity = game.CreateEntity();
        entity->AddQorGridCell(cell.position);
        entity->AddAssetReference(cellRef, true);
        // An unoccupied cell gets no occupation component at all, so its absence is what marks the
        // cell as free.
        if (cell.occupant >= 0) entity->AddQorOccupation(cell.occupant, nullptr);
        if (cell.isSolution)
            solution.emplace_back(static_cast<float>(cell.position.x), static_cast<float>(cell.position.y));
        positions.push_back(cell.position);
    }
    // Replaced even when the image marks no solution cells, so that an empty list overwrites the
    // drag of the previous level.
    game.ReplaceQorTutorialDrag(solution);

    PlaceBoard(positions);
    game.ReplaceQorPlayerMoves(board.moves);
    FitCamera();
    ResetLevelState(type, i);

    // A board without moves could never be tapped into its spreading phase: start it at once.
    if (board.moves <= 0) _contexts.gameState->isQorSpread(true);
}

// Challenges are left entirely to the base class. For other levels the skin popup needs a skin
// configuration, at least one locked progress skin and a high enough level: with a minimum of 5,
// level 4 already qualifies. The null test comes first because the last condition dereferences the
// configuration.
void CustomLevelProvider::OnLevelComplete(int level) {
    if (IsChallenge()) {
        AbstractChallengeLevelProvider::OnLevelComplete(level);
        return;
    }
    PlayLevelCompleteParticles();
    auto& catalog = Assets::CatalogCollection()->QorLevel;
    const ISkinConfig* skins = _contexts.config->hasSkinConfig() ? _contexts.config->skinConfig().value : nullptr;
    const bool skinPopup = skins != nullptr && !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty() &&
                           level >= skins->MinLevelForProgressSkin() - 1;
    OpenDefaultCompletePopup(skinPopup ? &catalog.QorLevelCompleteSkinPopupRef : &catalog.QorLevelCompletePopupRef);
}

// Fills in the challenge entity's type and move count without building a board. It picks the image
// with the same modulo as CreateChallenge, so the moves belong to the board shown for that level;
// change both together.
void CustomLevelProvider::InitializeChallenge(GameEntity& entity, int level) {
    IQorConfig& config = Config();
    const int count = static_cast<int>(config.ChallengeTextures().size());
    if (count == 0) throw std::out_of_range("Qor Config: ChallengeTextures is empty");
    if (level < 0)
        throw std::out_of_range("InitializeChallenge: the level index " + std::to_string(level) + " is negative");
    const engine::Sprite& image = ImageAt(config.ChallengeTextures(), level % count, "ChallengeTextures");
    const LevelImage::ChallengeBoard board = LevelImage::ReadChallenge(image, config);
    entity.AddChallengeType("Moves");
    entity.AddChallengeMoves(board.moves);
    // A negative colour means the image names none, and the current selection stays.
    // CreateChallenge does not reset the selection, so a colour chosen here survives the building
    // of the board.
    if (board.selectedColor >= 0) _contexts.game->ReplaceColorSelected(board.selectedColor);
}

void CustomLevelProvider::CreateChallenge(int level) {
    GameContext& game = *_contexts.game;
    IQorConfig& config = Config();
    RequireCamera();
    // A hint left from an earlier level goes before the image is checked, so it is gone even if
    // one of the checks below throws.
    if (game.hasLevelHint()) game.RemoveLevelHint();
    const int count = static_cast<int>(config.ChallengeTextures().size());
    if (count == 0) throw std::out_of_range("Qor Config: ChallengeTextures is empty");
    if (level < 0)
        throw std::out_of_range("CreateChallenge: the level index " + std::to_string(level) + " is negative");
    const engine::Sprite& image = ImageAt(config.ChallengeTextures(), level % count, "ChallengeTextures");
    const LevelImage::ChallengeBoard board = LevelImage::ReadChallenge(image, config);
    if (board.cells.empty())
        throw std::runtime_error("Qor Config: the challenge image \"" + image.name() + "\" has no board cell");

    RemovePreviousBoard();

    std::vector<engine::Vector2Int> positions;
    positions.reserve(board.cells.size());
    engine::AssetReference* cellRef = &Assets::CatalogCollection()->Game.CellRef;
    for (const LevelImage::ChallengeCell& cell : board.cells) {
        GameEntity* entity = game.CreateEntity();
        entity->AddQorGridCell(cell.position);
        entity->AddAssetReference(cellRef, true);
        // Unlike in CreateLevel, each cell receives an occupation component, whatever its value.
        entity->AddVandrelOccupation(cell.value, nullptr, false, 0.0f, 0, 0, false);
        positions.push_back(cell.position);
    }

    PlaceBoard(positions);
    // Must follow PlaceBoard: RemovePreviousBoard dropped the old bounds, and only PlaceBoard sets
    // new ones.
    FitCamera();
    ResetLevelState(Challenge, level);
}

}  // namespace corvane
