#pragma once

#include <string>

#include "engine/Behaviour.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

// The program's preview capture run: once the round has started (the main menu's Play pressed and the menu
// gone), it places the level preview capture, writing into `folder`, and keeps its result.
class PreviewCaptureRun : public engine::Cloneable<PreviewCaptureRun, engine::Behaviour> {
public:
    // Game time between the main menu's view going and the first level's request.
    static constexpr double MenuSettleSeconds = 0.5;

    std::string folder;

    // Whether the data folder takes the atlases (their folder made and a file written there); else the reason.
    static bool Writable(const std::string& folder, std::string& error);

    bool finished() const { return _finished; }
    bool succeeded() const { return _succeeded; }
    const std::string& error() const { return _error; }

protected:
    void Update() override;

private:
    engine::GameObject* _capture = nullptr;
    double _menuGoneAt = -1.0;
    bool _finished = false;
    bool _succeeded = false;
    std::string _error;
};

}  // namespace corvane
