#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.hpp"

namespace engine {
class Texture2D;
}

namespace corvane {
class Contexts;
}

namespace Qor {

// A capture tool: once enabled it starts every normal level in turn, photographs the drawn board once its
// blocks have landed, and packs square thumbnails of all of them into one atlas image, then does the same for
// the bonus levels. The thumbnails fill the atlas row by row from its top-left corner; each is the screen's
// full-width square block centred a little above the middle, scaled bilinearly. The tutorial hand is hidden
// while a board is photographed. Each atlas is written under a temporary name beside its place and renamed
// into it. Nothing in the game creates it: the program's preview capture run places it.
class LevelPreviewCapture : public engine::Cloneable<LevelPreviewCapture, engine::Behaviour> {
public:
    static constexpr int ThumbnailSize = 256;
    // Game time between a board's build and its photograph: its blocks have landed by then.
    static constexpr double SettleSeconds = 0.35;
    static constexpr const char* PreviewsFile = "/_Qor/Features/LevelSelector/Textures/Previews.png";
    static constexpr const char* BonusPreviewsFile = "/_Qor/Features/LevelSelector/Textures/BonusPreviews.png";

    // Set on the component; the thumbnails are always ThumbnailSize.
    int _previewSize = ThumbnailSize;
    // The folder the atlases go to (the application's data folder when empty).
    std::string OutputFolder;
    // Runs with each photographed screen before its thumbnail is taken (for checks of the capture).
    std::function<void(int index, bool bonus, const engine::Texture2D& screen)> OnPhotographed;
    // Runs once both atlases are written (true) or when one could not be (false, with the reason).
    std::function<void(bool ok, const std::string& error)> OnFinished;

    LevelPreviewCapture() = default;
    LevelPreviewCapture(const LevelPreviewCapture& other)
        : Cloneable(other), _previewSize(other._previewSize), OutputFolder(other.OutputFolder) {}

    // The grid side for n thumbnails: the smallest power of two not below the square root of n, rounded up.
    static int GridSide(int count);
    // The thumbnail's lower-left corner in the atlas of grid side g (the texture's origin is bottom-left).
    static void Corner(int index, int grid, int& x, int& y);
    // The lowest row of the photographed block on a screen of width w and height h.
    static int BlockBottom(int width, int height);
    // Whether a screen of this size holds the block (a portrait screen no wider than 0.9 of its height).
    static bool FitsScreen(int width, int height);
    // The block of `side` × `side` pixels of `screen` at (x, y), scaled bilinearly to ThumbnailSize and put
    // into `atlas` at (atlasX, atlasY).
    static void PutThumbnail(const engine::Texture2D& screen, int x, int y, int side, engine::Texture2D& atlas,
                             int atlasX, int atlasY);
    // Writes `atlas` as PNG to `path` through a temporary file renamed into place; false with the reason.
    static bool WriteAtlas(const engine::Texture2D& atlas, const std::string& path, std::string& error);

    bool finished() const { return _phase == Phase::Done; }
    int captured() const { return _captured; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class Phase { Idle, Request, Settle, Done };

    void StartPass(bool bonus);
    void RequestLevel();
    void HideTutorialHand();
    void Capture();
    void EndPass();
    void Finish(bool ok, const std::string& error);

    corvane::Contexts* _contexts = nullptr;
    Phase _phase = Phase::Idle;
    bool _bonus = false;
    int _count = 0;
    int _grid = 1;
    int _index = 0;
    int _captured = 0;
    std::uint64_t _requestedBoard = 0;
    double _builtAt = 0.0;
    std::shared_ptr<engine::Texture2D> _atlas;
};

}  // namespace Qor
