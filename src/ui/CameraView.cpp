/*
 * Keeps a camera's background in step with the theme through a listener entity in the config
 * context. Link creates the listener, and both ways of tearing the view down remove it.
 */
#include "ui/CameraView.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/config/ConfigEntity.hpp"
#include "services/config/IThemeConfig.hpp"

namespace corvane {

CameraView::~CameraView() = default;

void CameraView::Awake() {
    // A camera assigned beforehand is kept; the search runs only when there is none.
    if (Camera == nullptr) Camera = engine::Component::gameObject().GetComponentInChildren<engine::Camera>(true);
}

void CameraView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    // Drops the listener of an earlier link, so a view linked twice still has just one.
    DestroyConfigListener();
    _configListener = ListenerContextExtension::CreateListenerEntity(*contexts.config, this);
    _configListener->AddAnyThemeConfigListener(this);
    // The listener covers later changes; a theme that is already set is applied here.
    if (contexts.config->hasThemeConfig())
        OnAnyThemeConfig(*contexts.config->themeConfigEntity(), contexts.config->theme());
}

void CameraView::OnDestroyed(GameEntity& entity) {
    StavoView::OnDestroyed(entity);
    DestroyConfigListener();
}

void CameraView::OnAnyThemeConfig(ConfigEntity& /*entity*/, IThemeConfig* value) {
    if (Camera != nullptr && value != nullptr) Camera->backgroundColor = value->CameraBackgroundColor();
}

void CameraView::OnDestroy() {
    StavoView::OnDestroy();
    DestroyConfigListener();
}

void CameraView::DestroyConfigListener() {
    if (_configListener == nullptr) return;
    ConfigEntity* listener = _configListener;
    // Cleared before the entity is destroyed, so a repeated or nested call finds null and returns.
    _configListener = nullptr;
    ListenerContextExtension::DestroyListenerEntity(*listener, this);
}

}  // namespace corvane
