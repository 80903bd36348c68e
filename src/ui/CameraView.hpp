#pragma once

#include "events/config/IAnyThemeConfigListener.hpp"
#include "ui/views/StavoView.hpp"

namespace engine {
class Camera;
}

namespace corvane {

class ConfigEntity;

// The view of a camera asset: the camera it holds takes the current theme's background colour when linked
// and whenever the theme changes.
class CameraView : public engine::Cloneable<CameraView, StavoView>, public IAnyThemeConfigListener {
public:
    engine::Camera* Camera = nullptr;

    CameraView() = default;
    // A copy finds its own camera again (in its object or below it) when it wakes.
    CameraView(const CameraView& other) : Cloneable(other) {}
    ~CameraView() override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnyThemeConfig(ConfigEntity& entity, IThemeConfig* value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DestroyConfigListener();

    ConfigEntity* _configListener = nullptr;
};

}  // namespace corvane
