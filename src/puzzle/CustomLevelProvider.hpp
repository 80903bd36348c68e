#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "puzzle/provider/AbstractChallengeLevelProvider.hpp"

namespace engine {
class Sprite;
}

namespace corvane {

class IQorConfig;

// The puzzle's level provider: turns a level image into board-cell entities, reads the move budget from the
// image's top row, records the solution cells, sets the level bounds and the ground entity, fits the camera
// and resets the per-level state (last, so that listeners of the level's type and index see a whole board).
// The previous board's positions are free at once, so a new board can be built in the same frame.
class CustomLevelProvider : public AbstractChallengeLevelProvider {
public:
    explicit CustomLevelProvider(Contexts& contexts);

    void Initialize() override;
    void CreateLevel(int level) override;
    // The base's clean-up; besides, the end-of-round calls of the board on screen are cancelled.
    void CleanUp() override;
    void OnLevelComplete(int level) override;
    void InitializeChallenge(GameEntity& entity, int level) override;
    void CreateChallenge(int level) override;

    // The level entity of the board on screen (the ground mesh), or null before the first board.
    GameEntity* LevelEntity() const { return _levelEntity; }

    // Bounds over board positions: centre at the middle of the extremes, size = max - min (one less than the
    // columns and rows spanned). Throws std::invalid_argument for an empty set.
    static engine::Bounds GetRealBounds(const std::vector<engine::Vector2Int>& positions);

private:
    IQorConfig& Config() const;
    const engine::Sprite& ImageAt(const std::vector<engine::Sprite*>& list, int index, const char* name) const;
    void RemovePreviousBoard();
    // Bounds and the level entity.
    void PlaceBoard(const std::vector<engine::Vector2Int>& positions);
    // Aims the board camera at the rectangle of `LevelBounds` and publishes the distance.
    void FitCamera();
    void RequireCamera() const;
    void ResetLevelState(const std::string& type, int level);

    ecs::Group<GameEntity>& _cells;
    std::vector<GameEntity*> _cellBuffer;
    GameEntity* _levelEntity = nullptr;
    int _levelEntityIndex = -1;
};

}  // namespace corvane
