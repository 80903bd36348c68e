/*
 * Photographs levels one by one across frames and packs the thumbnails into two atlases, normal
 * levels first and bonus levels second. Enabling starts the first pass; RequestLevel asks for a
 * board, Update waits until it is built and settled, and Capture stores the thumbnail and asks for
 * the next index. After the last index EndPass writes the atlas, then starts the bonus pass or
 * finishes. An unreadable or unsuitable screen, or a failed write, ends the whole run through
 * Finish.
 */
#include "puzzle/previews/LevelPreviewCapture.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/world/AtlasGrid.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/world/Texture2D.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/provider/BoardDelayedCalls.hpp"
#include "puzzle/tutorial/TutorialView.hpp"
#include "services/config/IQorConfig.hpp"

namespace Qor {

int LevelPreviewCapture::GridSide(int count) { return engine::AtlasGrid::Side(count); }

void LevelPreviewCapture::Corner(int index, int grid, int& x, int& y) {
    const engine::RectInt cell = engine::AtlasGrid::Cell(index, grid, ThumbnailSize);
    x = cell.position.x;
    y = cell.position.y;
}

// Rows count from the bottom, so the block's centre lies a twentieth of the height above the
// middle. A screen of 1080 x 1920 gives 960 + 96 - 540 = 516, and the block covers rows 516 to
// 1595.
int LevelPreviewCapture::BlockBottom(int width, int height) { return height / 2 + height / 20 - width / 2; }

bool LevelPreviewCapture::FitsScreen(int width, int height) {
    // At the 0.9 limit the block just touches the top edge: 900 x 1000 gives a bottom row of 100,
    // and 100 + 900 = 1000. The row checks hold the integer results inside the screen as well.
    return width > 0 && height > 0 && static_cast<double>(width) <= 0.9 * static_cast<double>(height) &&
           BlockBottom(width, height) >= 0 && BlockBottom(width, height) + width <= height;
}

void LevelPreviewCapture::PutThumbnail(const engine::Texture2D& screen, int x, int y, int side,
                                       engine::Texture2D& atlas, int atlasX, int atlasY) {
    // The block on its own first, so that the scaling reads no pixel beside it at its edges.
    engine::Texture2D block(side, side);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(side) + static_cast<std::size_t>(column)] =
                screen.GetPixel32(x + column, y + row);
    block.SetPixels32(pixels);
    for (int row = 0; row < ThumbnailSize; ++row)
        for (int column = 0; column < ThumbnailSize; ++column) {
            // Samples at pixel centres: column 0 gives 0.5 / 256 and column 255 gives 255.5 / 256,
            // so no sample falls on the block's outer edge.
            const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(ThumbnailSize);
            const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(ThumbnailSize);
            atlas.SetPixel(atlasX + column, atlasY + row, block.GetPixelBilinear(u, v));
        }
}

bool LevelPreviewCapture::WriteAtlas(const engine::Texture2D& atlas, const std::string& path, std::string& error) {
    const std::vector<std::uint8_t> png = atlas.EncodeToPNG();
    if (png.empty()) {
        error = "the atlas could not be encoded: " + path;
        return false;
    }
    std::error_code code;
    const std::filesystem::path target(path);
    // An error here is not reported by itself; if the folder is still absent, opening the file
    // below fails and gives the reason.
    std::filesystem::create_directories(target.parent_path(), code);
    // Kept in the target's own folder, so that the rename only changes a name there and a partly
    // written atlas does not appear under the final one.
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, code);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, code);
    if (code) {
        error = "cannot move " + temporary.string() + " to " + path + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

void LevelPreviewCapture::Awake() { _contexts = &corvane::Contexts::sharedInstance(); }

void LevelPreviewCapture::OnEnable() {
    if (_contexts == nullptr) _contexts = &corvane::Contexts::sharedInstance();
    // Enabling again starts over from the normal levels. The count is reset here and not in
    // StartPass, so it runs on through the bonus pass.
    _captured = 0;
    StartPass(false);
}

void LevelPreviewCapture::StartPass(bool bonus) {
    const corvane::IQorConfig& config = *_contexts->config->qor();
    _bonus = bonus;
    _count = static_cast<int>(bonus ? config.BonusTextures().size() : config.LevelTextures().size());
    _grid = GridSide(_count);
    // A grid of 4, for example, gives an atlas of 4 x 256 = 1024 pixels on each side.
    _atlas = std::make_shared<engine::Texture2D>(ThumbnailSize * _grid, ThumbnailSize * _grid);
    _index = 0;
    // An empty pass requests no level but still goes through EndPass, so that the bonus pass or
    // the end of the run follows.
    if (_count == 0) {
        EndPass();
        return;
    }
    RequestLevel();
}

void LevelPreviewCapture::RequestLevel() {
    corvane::GameContext& game = *_contexts->game;
    game.ReplaceQorLevelType(
        std::string(_bonus ? corvane::LevelService::BonusType : corvane::LevelService::NormalType));
    if (_bonus) game.ReplaceQorBonusLevelIndex(_index);
    // Noted before the start request, so that Update can tell the new board from the one already
    // standing. The index alone is not enough: after a single normal level, the bonus pass asks
    // for index 0 again.
    _requestedBoard = corvane::BoardDelayedCalls::Instance().Board();
    game.ReplaceStartLevel(_index);
    _phase = Phase::Request;
}

void LevelPreviewCapture::HideTutorialHand() {
    for (TutorialView* view : engine::GameObject::FindObjectsOfType<TutorialView>())
        if (view->gameObject().activeSelf()) view->gameObject().SetActive(false);
}

void LevelPreviewCapture::Update() {
    if (_phase == Phase::Idle || _phase == Phase::Done) return;
    corvane::GameContext& game = *_contexts->game;
    // Repeated on each update of both waiting phases, so a hand that turns up while the board
    // settles is hidden too.
    HideTutorialHand();
    if (_phase == Phase::Request) {
        // The asked board is built: a new board number, and the level asked for.
        if (corvane::BoardDelayedCalls::Instance().Board() == _requestedBoard || !game.hasCurrentLevel() ||
            game.currentLevel().Value != _index)
            return;
        // Settling is timed from the update that first sees the new board, not from the request,
        // so a slow build does not shorten it.
        _builtAt = engine::Time::time();
        _phase = Phase::Settle;
        return;
    }
    // The frame drawn last was drawn after the settling time, without the hand.
    if (engine::Time::time() - _builtAt < SettleSeconds) return;
    Capture();
}

void LevelPreviewCapture::Capture() {
    const std::shared_ptr<engine::Texture2D> screen = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (!screen) {
        Finish(false, "the screen cannot be read back");
        return;
    }
    if (!FitsScreen(screen->width(), screen->height())) {
        Finish(false, "the screen of " + std::to_string(screen->width()) + " x " + std::to_string(screen->height()) +
                          " is wider than 0.9 of its height");
        return;
    }
    if (OnPhotographed) OnPhotographed(_index, _bonus, *screen);
    int x = 0;
    int y = 0;
    Corner(_index, _grid, x, y);
    // The block starts at column 0 and is as wide as the screen, so only its bottom row has to be
    // worked out.
    PutThumbnail(*screen, 0, BlockBottom(screen->width(), screen->height()), screen->width(), *_atlas, x, y);
    ++_captured;
    ++_index;
    if (_index < _count) {
        RequestLevel();
        return;
    }
    EndPass();
}

void LevelPreviewCapture::EndPass() {
    const std::string folder = OutputFolder.empty() ? engine::Application::dataPath() : OutputFolder;
    const std::string path = folder + (_bonus ? BonusPreviewsFile : PreviewsFile);
    std::string error;
    if (!WriteAtlas(*_atlas, path, error)) {
        Finish(false, error);
        return;
    }
    if (!_bonus) {
        // StartPass replaces `_atlas` and resets `_index`, so the normal atlas has to be written
        // before this call.
        StartPass(true);
        return;
    }
    Finish(true, {});
}

void LevelPreviewCapture::Finish(bool ok, const std::string& error) {
    // Set before the callback, so that finished() is already true inside it. Update does nothing
    // from here on until the component is enabled again.
    _phase = Phase::Done;
    _atlas.reset();
    if (OnFinished) OnFinished(ok, error);
}

}  // namespace Qor
