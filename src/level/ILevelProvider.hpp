#pragma once

namespace corvane {

// What a game with levels hands the level framework: it builds a level's entities on request and reacts to
// the level's start, win and loss. "level" is always the content index (0 to the number of authored levels
// minus one).
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;

    // Afterwards the Game context holds `LevelCount`.
    virtual void Initialize() = 0;
    // The level's entities exist when it returns.
    virtual void CreateLevel(int level) = 0;
    // The previous level's entities are marked destroyed and no pending level-end action fires later.
    virtual void CleanUp() = 0;
    // Stamps `LevelStartTimestamp`.
    virtual void OnLevelStart(int level) = 0;
    // Starts the win presentation; the popup that lets the player continue opens.
    virtual void OnLevelComplete(int level) = 0;
    // Starts the loss presentation; the popup that lets the player retry opens.
    virtual void OnLevelFailed(int level) = 0;

protected:
    ILevelProvider() = default;
    ILevelProvider(const ILevelProvider&) = default;
    ILevelProvider& operator=(const ILevelProvider&) = default;
};

}  // namespace corvane
