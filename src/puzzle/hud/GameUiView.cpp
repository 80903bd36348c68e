/*
 * Keeps the puzzle's HUD in step with the game: the modal stack shows or hides it, the spread
 * event slides its buttons out, the next level slides them back, and the environment skin sets its
 * plates. Link registers a listener entity in each of the app, game state and game contexts and
 * makes one more entity for the star bar; ReleaseListeners undoes all of this and is shared by
 * Unlink and both destroy paths. A copied view first has to find its own parts, which ResolveParts
 * does before Awake or Link uses them.
 */
#include "puzzle/hud/GameUiView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "puzzle/hud/HudSkins.hpp"
#include "puzzle/hud/ScreenStack.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "puzzle/selector/LevelSelectorActions.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"
#include "puzzle/stars/StarBarView.hpp"
#include "services/assets/Assets.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace Qor {

namespace {

// A missing part is passed on as null, so callers need not check their pointers. T must be
// complete here and offer transform().
template <class T>
std::optional<std::vector<int>> PathOf(const engine::Component& view, const T* part) {
    return ViewPartPath::Of(view, part != nullptr ? &part->transform() : nullptr);
}

// The look of the plates: opaque when the selected environment skin asks for it; invisible without any
// environment skin, or while none is selected.
bool OpaqueLook(corvane::GameContext& game) { return HudSkins::OpaqueButtons(game); }

}  // namespace

// The pointers copied here still name the source view's parts, so their paths are recorded for
// ResolveParts. Listener entities and the listening flag are not copied; the copy registers its
// own.
GameUiView::GameUiView(const GameUiView& other)
    : Cloneable(other),
      SelectorButton(other.SelectorButton),
      IdleButton(other.IdleButton),
      SkinButton(other.SkinButton),
      ChallengeButton(other.ChallengeButton),
      ButtonBackgrounds(other.ButtonBackgrounds),
      StarBar(other.StarBar) {
    // Filled by position, so the order must match the fields of PartPaths.
    PartPaths paths{PathOf(other, SelectorButton),  PathOf(other, IdleButton), PathOf(other, SkinButton),
                    PathOf(other, ChallengeButton), PathOf(other, StarBar),    {}};
    // Null images get an entry too, which keeps path i paired with image i.
    for (engine::Image* image : ButtonBackgrounds) paths.Backgrounds.push_back(PathOf(other, image));
    _paths = std::move(paths);
}

GameUiView::~GameUiView() = default;

void GameUiView::ResolveParts() {
    // Paths exist from the copy until the first call, so later calls change nothing and Awake and
    // Link may come in either order.
    if (!_paths) return;
    ViewPartPath::Remap(*this, _paths->Selector, SelectorButton);
    ViewPartPath::Remap(*this, _paths->Idle, IdleButton);
    ViewPartPath::Remap(*this, _paths->Skin, SkinButton);
    ViewPartPath::Remap(*this, _paths->Challenge, ChallengeButton);
    ViewPartPath::Remap(*this, _paths->StarBar, StarBar);
    for (std::size_t i = 0; i < ButtonBackgrounds.size() && i < _paths->Backgrounds.size(); ++i) {
        ViewPartPath::Remap(*this, _paths->Backgrounds[i], ButtonBackgrounds[i]);
    }
    _paths.reset();
}

void GameUiView::Awake() {
    ResolveParts();
    // The flag keeps a repeated Awake from subscribing twice, which would handle one click two
    // times.
    if (SelectorButton != nullptr && !_selectorListening) {
        SelectorButton->AddClickListener(this, &GameUiView::OnSelectorClicked);
        _selectorListening = true;
    }
}

void GameUiView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    ResolveParts();
    // Undoes an earlier Link; otherwise a view linked again would keep its old listeners and lose
    // track of its old star bar entity.
    ReleaseListeners();
    DefaultGameUiView::Link(contexts, entity);
    _appListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.app, this);
    _appListener->AddAnyModalStackListener(this);
    _gameStateListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.gameState, this);
    _gameStateListener->AddQorAnySpreadListener(this);
    _gameListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.game, this);
    _gameListener->AddAnyCurrentLevelListener(this);
    _gameListener->AddAnySkinSelectedListener(this);
    // Applies the skin that is already selected; later selections arrive through
    // OnAnySkinSelected.
    SetBackground(OpaqueLook(*contexts.game));
    if (StarBar != nullptr) {
        // No feature makes the star bar's entity: the HUD gives it one of its own.
        _starBarEntity = contexts.game->CreateEntity();
        // Held until ReleaseListeners, which still asks the entity whether it is enabled, even if
        // something else has destroyed it by then.
        _starBarEntity->Retain(this);
        StarBar->Link(contexts, *_starBarEntity);
    }
}

void GameUiView::Unlink() {
    ReleaseListeners();
    DefaultGameUiView::Unlink();
}

void GameUiView::OnDestroyed(corvane::GameEntity& entity) {
    DefaultGameUiView::OnDestroyed(entity);
    ReleaseListeners();
}

void GameUiView::OnDestroy() {
    ReleaseListeners();
    if (SelectorButton != nullptr && _selectorListening && SelectorButton->IsAlive()) {
        SelectorButton->RemoveClickListener(this, &GameUiView::OnSelectorClicked);
    }
    _selectorListening = false;
    DefaultGameUiView::OnDestroy();
}

// Each pointer is emptied before its entity is touched, so a repeated or nested call skips what is
// already released. Listeners come off before their entity is destroyed.
void GameUiView::ReleaseListeners() {
    if (corvane::AppEntity* app = _appListener) {
        _appListener = nullptr;
        if (app->hasAnyModalStackListener()) app->RemoveAnyModalStackListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*app, this);
    }
    if (corvane::GameStateEntity* state = _gameStateListener) {
        _gameStateListener = nullptr;
        if (state->hasQorAnySpreadListener()) state->RemoveQorAnySpreadListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*state, this);
    }
    if (corvane::GameEntity* game = _gameListener) {
        _gameListener = nullptr;
        if (game->hasAnyCurrentLevelListener()) game->RemoveAnyCurrentLevelListener(this, true);
        if (game->hasAnySkinSelectedListener()) game->RemoveAnySkinSelectedListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*game, this);
    }
    if (corvane::GameEntity* bar = _starBarEntity) {
        _starBarEntity = nullptr;
        // Destroyed only while still enabled, but released in either case to match the Retain in
        // Link. The release comes last, as the pointer is not to be used after it.
        if (bar->isEnabled()) bar->Destroy();
        bar->Release(this);
    }
}

void GameUiView::OnSelectorClicked(corvane::UiButtonBase&) {
    corvane::Contexts& contexts = corvane::Contexts::sharedInstance();
    corvane::GameContext& game = *contexts.game;
    // The selector does not open once the round is won or finished.
    if (game.isQorWon() || game.isQorRoundFinished()) return;
    LevelSelectorActions::Open(contexts);
}

// Only the colour changes: the image objects stay active, and clear makes them invisible.
void GameUiView::SetBackground(bool opaque) {
    for (engine::Image* image : ButtonBackgrounds) {
        if (image != nullptr) image->SetColor(opaque ? engine::Color::white() : engine::Color::clear());
    }
}

void GameUiView::OnAnyModalStack(corvane::AppEntity&, const corvane::ModalCategory&,
                                 const std::shared_ptr<std::vector<corvane::GameEntity*>>&) {
    // Decided by the whole stack and not by the event's arguments, so the HUD stays hidden while
    // another screen is still open.
    gameObject().SetActive(ScreenStack::IsEmpty(*contexts()->app));
}

// Direction 1 moves the selector and challenge buttons by +distance and the other two by
// -distance; -1 reverses this. The position is read after the running slide is completed: a button
// going from 100 to 400 returns to 100, while one stopped halfway at 250 would end at -50.
void GameUiView::Slide(float direction) {
    const float distance = direction * _outDistance;
    const auto move = [](corvane::UiImageButton* button, float by) {
        if (button == nullptr) return;
        engine::Transform& transform = button->transform();
        // A slide still running ends first, so every slide moves by exactly the distance.
        tween::Tweens::Kill(&transform, true);
        tween::DOMoveX(transform, transform.position().x + by, SlideDuration);
    };
    move(SelectorButton, distance);
    move(ChallengeButton, distance);
    move(SkinButton, -distance);
    move(IdleButton, -distance);
}

void GameUiView::OnQorAnySpread(corvane::GameStateEntity&) {
    // Slides are relative, so a second spread before the next level would push the buttons out
    // further.
    if (_buttonsOut) return;
    _buttonsOut = true;
    Slide(1);
}

void GameUiView::OnAnyCurrentLevel(corvane::GameEntity&, int32_t) {
    // A level that starts with the buttons in place must not slide them, as they would leave their
    // position the other way.
    if (!_buttonsOut) return;
    _buttonsOut = false;
    Slide(-1);
}

void GameUiView::OnAnySkinSelected(corvane::GameEntity&, const std::string& type, const std::string& id,
                                   const std::string&) {
    // Selections of other skin types leave the plates as they are.
    if (type != HudSkins::EnvironmentType) return;
    const auto* skin = HudSkins::ById<EnvironmentSkinData>(*contexts()->game, id);
    // An id without environment skin data makes the plates invisible.
    SetBackground(skin != nullptr && skin->OpaqueButtons);
}

}  // namespace Qor
