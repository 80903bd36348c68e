/*
 * Keeps a label's text in step with the current level and its type, and switches the whole object
 * on or off with the screen stack. Awake makes a game entity and passes it to Link, which creates
 * two further listener entities, one in the app context and one in the game context, through which
 * the callbacks arrive. The level callbacks end in ShowLevel. RemoveListeners undoes the listener
 * part of Link and also runs first when the view is linked again.
 */
#include "puzzle/hud/LevelDisplayView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hud/ScreenStack.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "ui/label/UiLabel.hpp"

namespace Qor {

// The copied Label still points into the source's hierarchy, so its path there is kept for
// ResolveParts to apply to this object. The listener pointers are not copied: a copy starts with
// none.
LevelDisplayView::LevelDisplayView(const LevelDisplayView& other)
    : Cloneable(other),
      Label(other.Label),
      _labelPath(ViewPartPath::Of(other, Label != nullptr ? &Label->transform() : nullptr)) {}

LevelDisplayView::~LevelDisplayView() = default;

void LevelDisplayView::ResolveParts() {
    ViewPartPath::Remap(*this, _labelPath, Label);
    _labelPath.reset();
}

void LevelDisplayView::Awake() {
    ResolveParts();
    corvane::Contexts& contexts = corvane::Contexts::sharedInstance();
    Link(contexts, *contexts.game->CreateEntity());
}

void LevelDisplayView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    ResolveParts();
    StavoView::Link(contexts, entity);
    // A second Link would otherwise overwrite both pointers and leave the earlier listener
    // entities behind.
    RemoveListeners();
    _appListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.app, this);
    _appListener->AddAnyModalStackListener(this);
    _gameListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.game, this);
    _gameListener->AddAnyCurrentLevelListener(this);
    _gameListener->AddAnyLevelTypeListener(this);
}

void LevelDisplayView::Unlink() {
    RemoveListeners();
    StavoView::Unlink();
}

void LevelDisplayView::OnDestroy() {
    RemoveListeners();
    StavoView::OnDestroy();
}

// Each pointer is cleared before its entity is taken down, so a repeated call finds null and does
// nothing.
void LevelDisplayView::RemoveListeners() {
    if (corvane::AppEntity* app = _appListener) {
        _appListener = nullptr;
        if (app->hasAnyModalStackListener()) app->RemoveAnyModalStackListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*app, this);
    }
    if (corvane::GameEntity* game = _gameListener) {
        _gameListener = nullptr;
        if (game->hasAnyCurrentLevelListener()) game->RemoveAnyCurrentLevelListener(this, true);
        if (game->hasAnyLevelTypeListener()) game->RemoveAnyLevelTypeListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*game, this);
    }
}

// Contexts may still be null here, before the first Link; the label then keeps its text.
void LevelDisplayView::OnEnable() {
    corvane::Contexts* contexts = this->contexts();
    if (contexts != nullptr && contexts->game->hasCurrentLevel()) ShowLevel(contexts->game->currentLevel().Value);
}

// Needs a linked view, since it reads the contexts. Levels count from zero: 4 gives "Level 5", and
// 1 in a bonus level gives "Bonus 2". With no type set, the word is "Level".
void LevelDisplayView::ShowLevel(int level) {
    if (Label == nullptr) return;
    corvane::GameContext& game = *contexts()->game;
    const bool bonus = game.hasQorLevelType() && game.qorLevelType().Value == corvane::LevelService::BonusType;
    Label->Text((bonus ? "Bonus " : "Level ") + std::to_string(level + 1));
}

void LevelDisplayView::OnAnyCurrentLevel(corvane::GameEntity&, int32_t value) { ShowLevel(value); }

// The event carries only the type, so the number comes from LevelService; before there is a
// current level, nothing is written.
void LevelDisplayView::OnAnyLevelType(corvane::GameEntity&, const std::string&) {
    if (!contexts()->game->hasCurrentLevel()) return;
    ShowLevel(corvane::LevelService::CurrentLevel());
}

void LevelDisplayView::OnAnyModalStack(corvane::AppEntity&, const corvane::ModalCategory&,
                                       const std::shared_ptr<std::vector<corvane::GameEntity*>>&) {
    // The listeners stay attached while the object is inactive, which lets a later stack change
    // switch it on again.
    gameObject().SetActive(ScreenStack::IsEmpty(*contexts()->app));
}

}  // namespace Qor
