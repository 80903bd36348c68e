/*
 * Draws a fading overlay whose lifetime is split between an entity and a game object. Link starts
 * the fade-in, whose end flags the entity as destroyed; OnDestroyed then unlinks, fades out and
 * destroys the object. A static counter follows the views from Awake to OnDestroy, so an overlay
 * still counts while it fades out.
 */
#include "puzzle/challenges/ChallengeFadeView.hpp"

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/UiTweens.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

int ChallengeFadeView::_live = 0;

void ChallengeFadeView::Awake() {
    static const bool registered = [] {
        engine::StaticReset::Register("ChallengeFadeView", [] { _live = 0; });
        return true;
    }();
    (void)registered;
    _counted = true;
    ++_live;
}

void ChallengeFadeView::OnDestroy() {
    _fade.Kill();
    // A StaticReset may zero the counter while views still exist, so the check against zero keeps
    // it from going negative; _counted skips views whose Awake never ran.
    if (_counted && _live > 0) --_live;
    _counted = false;
    StavoView::OnDestroy();
}

void ChallengeFadeView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    engine::Image* image = Image.Get(gameObject());
    if (image == nullptr) return;
    engine::Color color = image->color();
    color.a = 0.0f;
    image->SetColor(color);
    _fade.Kill();
    // Through this reference the callback finds null when the view is gone before the tween ends.
    engine::ObjectRef<ChallengeFadeView> self(this);
    _fade = tween::DOFade(*image, 1.0f, FadeSeconds).SetUpdate(true).OnComplete([self] {
        ChallengeFadeView* view = self.get();
        if (view == nullptr) return;
        GameEntity* own = view->LinkedEntity();
        if (own != nullptr && own->isEnabled() && !own->isDestroyed()) own->isDestroyed(true);
    });
}

void ChallengeFadeView::OnDestroyed(GameEntity&) {
    Unlink();
    // An entity ended early would otherwise leave the fade-in running against the fade-out on the
    // same image.
    _fade.Kill();
    engine::Image* image = Image.Get(gameObject());
    if (image == nullptr) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    engine::ObjectRef<engine::GameObject> object(&gameObject());
    _fade = tween::DOFade(*image, 0.0f, FadeSeconds).SetDelay(0.05f).SetUpdate(true).OnComplete([object] {
        if (engine::GameObject* done = object.get()) engine::Object::Destroy(done);
    });
}

void ChallengeFadeView::BuildPrefab(engine::GameObject& root) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto& view = root.AddComponent<ChallengeFadeView>();
    view.Image = &image;
}

}  // namespace corvane
