/*
 * Waits for the round to be ready, then creates the object that photographs the levels and records
 * how it ended. Update polls each frame through a chain of early returns: a level must be current,
 * the main menu's entity gone, its view gone too, and a settling time over. Once the capture
 * object exists, Update does nothing more, and the result arrives through the callback.
 */
#include "startup/PreviewCaptureRun.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/previews/LevelPreviewCapture.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "ui/modal/ModalService.hpp"

namespace corvane {

bool PreviewCaptureRun::Writable(const std::string& folder, std::string& error) {
    // The two parts are joined as plain strings, with no separator put between them.
    const std::filesystem::path file = std::filesystem::path(folder + Qor::LevelPreviewCapture::PreviewsFile);
    const std::filesystem::path probe = file.parent_path() / ".corvane-write-probe";
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    bool ok = !code;
    if (ok) {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "x";
        ok = static_cast<bool>(out);
    }
    // The inner block has closed the stream by now, so the probe is removed after its handle is
    // released. The outcome of the removal does not affect the result.
    std::filesystem::remove(probe, code);
    if (!ok) error = "the previews cannot be written under '" + file.parent_path().string() + "' (see --data)";
    return ok;
}

void PreviewCaptureRun::Update() {
    if (_capture != nullptr || _finished) return;
    Contexts& contexts = Contexts::sharedInstance();
    if (!contexts.game || !contexts.game->hasCurrentLevel() || ModalService::Instance == nullptr) return;
    if (ModalService::Instance->GetScreenEntity<MainMenuView>() != nullptr) return;
    // The menu's view slides out after its entity has gone: the boards are photographed once it is hidden.
    if (engine::GameObject::FindObjectOfType<MainMenuView>() != nullptr) {
        // A view that shows up again restarts the settling time from zero.
        _menuGoneAt = -1.0;
        return;
    }
    // A negative time means the view was not yet seen gone. If it is first missed at 12.0 s, the
    // capture starts in the first frame at or after 12.5 s.
    if (_menuGoneAt < 0.0) _menuGoneAt = engine::Time::time();
    if (engine::Time::time() - _menuGoneAt < MenuSettleSeconds) return;
    _capture = engine::GameObject::Create("LevelPreviewCapture");
    // Kept inactive until the folder and the callback are set, so that the component is fully
    // configured when the object is activated below.
    _capture->SetActive(false);
    auto& capture = _capture->AddComponent<Qor::LevelPreviewCapture>();
    capture.OutputFolder = folder;
    // The callback may come after this component has been destroyed, so it goes through an object
    // reference and drops the result when that yields null.
    engine::ObjectRef<PreviewCaptureRun> self(this);
    capture.OnFinished = [self](bool ok, const std::string& error) {
        if (PreviewCaptureRun* run = self.get()) {
            run->_finished = true;
            run->_succeeded = ok;
            run->_error = error;
        }
    };
    _capture->SetActive(true);
}

}  // namespace corvane
