/*
 * Shows the remaining moves as a row of icons and adds an animated hint on one level.
 * OnAnyCurrentLevel only arms _newLevel, or clears the row for a challenge; the next moves value
 * then builds the row, and later values shrink icons from the end. Moves and skin events come
 * through the linked entity, while level and screen events come through two listener entities of
 * the view's own. The _killing flag ties the tween code together: it tells the punch's completion
 * callback whether the tween ended by itself or was ended by the view.
 */
#include "puzzle/hud/TryGridView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hud/HudSkins.hpp"
#include "puzzle/hud/ScreenStack.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "tween/Ease.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace Qor {

namespace {

// The level whose title reads 22: while its last two moves remain, the row points at the second one.
constexpr int HintLevel = 21;
// Compared with the value the row is built from, so a level that starts with more moves does not
// get the hint when it later counts down to two.
constexpr int HintMoves = 2;

}  // namespace

// The copied pointers still refer to the source's parts until ResolveParts replaces them. Icons,
// tweens, listeners and level flags are not copied, so the copy starts with an empty row.
TryGridView::TryGridView(const TryGridView& other)
    : Cloneable(other),
      TryTemplate(other.TryTemplate),
      Grid(other.Grid),
      Text(other.Text),
      GridBackground(other.GridBackground),
      BackgroundImage(other.BackgroundImage) {
    const auto object = [&other](const engine::GameObject* part) {
        return ViewPartPath::Of(other, part != nullptr ? &part->transform() : nullptr);
    };
    // The values are matched to PartPaths by position and share one type, so a changed order would
    // compile and silently swap parts.
    _paths = PartPaths{object(TryTemplate), ViewPartPath::Of(other, Grid), object(Text),
                       ViewPartPath::Of(other, GridBackground),
                       ViewPartPath::Of(other, BackgroundImage != nullptr ? &BackgroundImage->transform() : nullptr)};
}

TryGridView::~TryGridView() = default;

void TryGridView::Awake() { ResolveParts(); }

void TryGridView::ResolveParts() {
    // Paths exist only in a copy that has not been resolved yet. Awake and Link both call this,
    // and whichever comes first does the work.
    if (!_paths) return;
    ViewPartPath::Remap(*this, _paths->TryTemplate, TryTemplate);
    ViewPartPath::Remap(*this, _paths->Grid, Grid);
    ViewPartPath::Remap(*this, _paths->Text, Text);
    ViewPartPath::Remap(*this, _paths->GridBackground, GridBackground);
    ViewPartPath::Remap(*this, _paths->BackgroundImage, BackgroundImage);
    _paths.reset();
}

void TryGridView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    ResolveParts();
    // Runs before the new entity is stored in _listening, because the old handle is needed to
    // detach from the earlier entity.
    RemoveListeners();
    StavoView::Link(contexts, entity);
    entity.AddQorAnyPlayerMovesListener(this);
    entity.AddAnySkinSelectedListener(this);
    _listening = ecs::EntityHandle<corvane::GameEntity>(&entity);
    _appListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.app, this);
    _appListener->AddAnyModalStackListener(this);
    _gameListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.game, this);
    _gameListener->AddAnyCurrentLevelListener(this);

    // The skin callback reports only later selections, so the present one is applied here. The
    // plate turns white only for a selected skin with opaque buttons.
    if (!HudSkins::AnySkinOfType(*contexts.game, HudSkins::EnvironmentType)) {
        if (BackgroundImage != nullptr) BackgroundImage->SetColor(engine::Color::clear());
    } else {
        const auto* skin = HudSkins::Selected<EnvironmentSkinData>(*contexts.game, HudSkins::EnvironmentType);
        SetBackground(skin != nullptr && skin->OpaqueButtons);
    }
}

void TryGridView::Unlink() {
    RemoveListeners();
    StavoView::Unlink();
}

void TryGridView::OnDestroy() {
    RemoveListeners();
    KillSequences();
    StavoView::OnDestroy();
}

void TryGridView::RemoveListeners() {
    // Only while the entity object is still that entity (entities are reused after release).
    if (_listening.IsSameEntity()) {
        corvane::GameEntity* entity = _listening.Raw();
        if (entity->hasQorAnyPlayerMovesListener()) entity->RemoveQorAnyPlayerMovesListener(this, true);
        if (entity->hasAnySkinSelectedListener()) entity->RemoveAnySkinSelectedListener(this, true);
    }
    // The handle is emptied even when the entity has been reused, so a later call cannot touch it.
    _listening = {};
    if (corvane::AppEntity* app = _appListener) {
        _appListener = nullptr;
        if (app->hasAnyModalStackListener()) app->RemoveAnyModalStackListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*app, this);
    }
    if (corvane::GameEntity* game = _gameListener) {
        _gameListener = nullptr;
        if (game->hasAnyCurrentLevelListener()) game->RemoveAnyCurrentLevelListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*game, this);
    }
}

void TryGridView::SetBackground(bool enabled) {
    if (BackgroundImage != nullptr)
        BackgroundImage->SetColor(enabled ? engine::Color::white() : engine::Color::clear());
}

// Kill(true) completes a sequence and so can run the punch's OnComplete. With _killing set, that
// callback returns without starting the endless pulse on an icon.
void TryGridView::KillSequences() {
    _killing = true;
    _sequence.Kill(true);
    _sequence2.Kill(true);
    _killing = false;
}

// The list holds raw pointers, so it must be emptied together with the icons; the skin and moves
// callbacks walk it later.
void TryGridView::DestroyIcons() {
    for (engine::GameObject* icon : _tries) engine::Object::Destroy(icon);
    _tries.clear();
}

// The level type is read at this moment, so a type set afterwards has no effect here until the
// next level event. For a normal level the old row stays until the first moves value arrives.
void TryGridView::OnAnyCurrentLevel(corvane::GameEntity&, int32_t) {
    corvane::GameContext& game = *contexts()->game;
    _isChallenge = game.hasLevelType() && game.levelType().Value == corvane::LevelService::ChallengeType;
    if (!_isChallenge) {
        _newLevel = true;
        return;
    }
    // With the flag off and the row empty, moves values during a challenge find no icon to shrink
    // and build nothing.
    _newLevel = false;
    if (BackgroundImage != nullptr) BackgroundImage->SetColor(engine::Color::clear());
    if (Text != nullptr) Text->SetActive(false);
    DestroyIcons();
}

void TryGridView::OnQorAnyPlayerMoves(corvane::GameEntity&, int32_t value) {
    if (_newLevel) {
        _newLevel = false;
        BuildRow(value);
        return;
    }
    KillSequences();
    // The value is the index of the first spent icon: with five icons and value 3, icons 3 and 4
    // shrink. A negative value counts as zero and shrinks the whole row. A rising value does not
    // bring icons back.
    const std::size_t from = value > 0 ? static_cast<std::size_t>(value) : 0;
    for (std::size_t i = from; i < _tries.size(); ++i) tween::DOScale(_tries[i]->transform(), 0.0f, 0.2f);
}

// Replaces the whole row. The old punch or pulse must end before DestroyIcons, because it animates
// one of the icons about to be destroyed.
void TryGridView::BuildRow(int moves) {
    if (GridBackground != nullptr)
        GridBackground->SetLocalScale(engine::Vector3(static_cast<float>(moves), 1.0f, 1.0f));
    if (Text != nullptr) Text->SetActive(false);
    _killing = true;
    _sequence2.Kill(true);
    _killing = false;
    DestroyIcons();

    // The skin may be null; IconColor and IconSprite then give white and no sprite. Both are
    // worked out once and shared by all icons of the row.
    const auto* skin = HudSkins::Selected<PlaceableSkinData>(*contexts()->game, HudSkins::PlaceableType);
    const engine::Color color = IconColor(skin);
    const std::shared_ptr<engine::Sprite> sprite = IconSprite(skin);
    if (TryTemplate != nullptr) {
        _tries.reserve(static_cast<std::size_t>(moves > 0 ? moves : 0));
        for (int i = 0; i < moves; ++i) {
            engine::GameObject* icon = engine::GameObject::Instantiate(*TryTemplate, Grid);
            icon->SetActive(true);
            Paint(*icon, color, sprite);
            _tries.push_back(icon);
        }
    }

    corvane::GameContext& game = *contexts()->game;
    // The size check guards the access to _tries[1] below, since without a template the row stays
    // empty even when moves is two.
    const bool hint = moves == HintMoves && game.hasCurrentLevel() && game.currentLevel().Value == HintLevel &&
                      _tries.size() >= 2 && Text != nullptr;
    // Ends a text pulse left from an earlier row, so it does not go on animating the hidden hint.
    if (!hint) {
        _killing = true;
        _sequence.Kill(true);
        _killing = false;
        if (Text != nullptr) Text->SetActive(false);
        return;
    }
    Text->SetActive(true);
    _sequence = tween::Tweens::NewSequence();
    // One second up to 1.2 and one second back to normal size, repeated without end.
    _sequence.Append(tween::DOScale(Text->transform(), 1.2f, 1.0f));
    _sequence.Append(tween::DOScale(Text->transform(), 1.0f, 1.0f));
    _sequence.SetLoops(-1);

    engine::Transform& second = _tries[1]->transform();
    _sequence2 = tween::Tweens::NewSequence();
    _sequence2.Append(tween::DOPunchScale(second, engine::Vector3(2.0f, 2.0f, 2.0f), 1.0f, 0, 2.0f));
    // Either the view or the icon may be destroyed before the punch completes, so the callback
    // holds checked references to both.
    const engine::ObjectRef<TryGridView> self(this);
    const engine::ObjectRef<engine::Transform> icon(&second);
    _sequence2.OnComplete([self, icon] {
        TryGridView* view = self.get();
        engine::Transform* target = icon.get();
        // Ending the row's tweens on purpose completes the punch: no endless pulse may follow then.
        if (view == nullptr || target == nullptr || view->_killing) return;
        // Storing the pulse in _sequence2 lets the same kill calls end it. Yoyo runs each second
        // loop backwards, so the icon swells to 1.3 and returns, 0.6 seconds each way.
        view->_sequence2 = tween::Tweens::NewSequence();
        view->_sequence2.Append(tween::DOScale(*target, 1.3f, 0.6f));
        view->_sequence2.SetLoops(-1, tween::LoopType::Yoyo);
    });
}

void TryGridView::OnAnySkinSelected(corvane::GameEntity&, const std::string& type, const std::string& id,
                                    const std::string&) {
    // A challenge keeps its plate transparent; without this return, an opaque environment skin
    // would turn it white again.
    if (_isChallenge) return;
    corvane::GameContext& game = *contexts()->game;
    if (type == HudSkins::EnvironmentType) {
        const auto* skin = HudSkins::ById<EnvironmentSkinData>(game, id);
        SetBackground(skin != nullptr && skin->OpaqueButtons);
    } else if (type == HudSkins::PlaceableType) {
        const auto* skin = HudSkins::ById<PlaceableSkinData>(game, id);
        // An unknown block skin leaves the icons as they are, whereas an unknown environment skin
        // above clears the plate.
        if (skin == nullptr) return;
        const engine::Color color = IconColor(skin);
        const std::shared_ptr<engine::Sprite> sprite = IconSprite(skin);
        for (engine::GameObject* icon : _tries) Paint(*icon, color, sprite);
    }
}

void TryGridView::OnAnyModalStack(corvane::AppEntity&, const corvane::ModalCategory&,
                                  const std::shared_ptr<std::vector<corvane::GameEntity*>>&) {
    // Being inactive does not detach the listeners, so the change that empties the screen stack
    // can show the row again.
    gameObject().SetActive(ScreenStack::IsEmpty(*contexts()->app));
}

void TryGridView::Paint(engine::GameObject& icon, engine::Color color, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* image = icon.GetComponentInChildren<engine::Image>(true);
    if (image == nullptr) return;
    image->SetColor(color);
    image->SetSprite(sprite);
}

engine::Color TryGridView::IconColor(const PlaceableSkinData* skin) {
    return skin != nullptr && !skin->Colors.empty() ? skin->Colors.front() : engine::Color::white();
}

// The skin's own moves icon comes first, then a sprite made from its first texture, otherwise
// null. The texture case creates a new sprite on each call, so callers ask once per repaint and
// not once per icon.
std::shared_ptr<engine::Sprite> TryGridView::IconSprite(const PlaceableSkinData* skin) {
    if (skin == nullptr) return nullptr;
    if (skin->MovesIcon) return skin->MovesIcon;
    if (skin->Textures.empty() || !skin->Textures.front()) return nullptr;
    const std::shared_ptr<engine::Texture2D>& texture = skin->Textures.front();
    // The rectangle covers the whole texture, for example 0, 0, 128, 64 for one of 128 by 64, with
    // the pivot at its centre.
    return engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
}

}  // namespace Qor
