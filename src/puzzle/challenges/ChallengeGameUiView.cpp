/*
 * Runs the challenge HUD with three behaviours that each read the shared game context.
 * ChallengeGameUiView listens on its linked entity for the level type and the selected skin, and
 * updates its visibility and plate colour from them. CurrentChallengeView listens on an entity of
 * its own and writes the number. ChallengeCancelButton marks the challenge failed and leaves
 * through an ad callback. Listeners added on linking, waking or enabling are taken off again in
 * the matching teardown method.
 */
#include "puzzle/challenges/ChallengeGameUiView.hpp"

#include <functional>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "level/LevelService.hpp"
#include "puzzle/challenges/ChallengeEntities.hpp"
#include "puzzle/challenges/ChallengeScreens.hpp"
#include "puzzle/hud/HudSkins.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

namespace {

// Walks the tree depth first below `at`, which is not tested itself. A matching object without an
// Image is skipped, but its children are still searched.
void CollectBackgrounds(engine::Transform& at, std::vector<engine::Image*>& found) {
    for (int i = 0; i < at.childCount(); ++i) {
        engine::Transform& child = *at.GetChild(i);
        if (child.gameObject().name() == ChallengeGameUiView::BackgroundName)
            if (auto* image = child.gameObject().GetComponent<engine::Image>()) found.push_back(image);
        CollectBackgrounds(child, found);
    }
}

}  // namespace

// --- the HUD -------------------------------------------------------------------------------------------------

void ChallengeGameUiView::Awake() {
    // The copy constructor does not carry the plates over, so a clone fills the list with the
    // images below itself here.
    ButtonBackgrounds.clear();
    CollectBackgrounds(transform(), ButtonBackgrounds);
}

void ChallengeGameUiView::Link(Contexts& contexts, GameEntity& entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyLevelTypeListener(this);
    entity.AddAnySkinSelectedListener(this);
    // The listener reports later selections, so the skin already in use is applied once by hand.
    SetBackgrounds(Qor::HudSkins::OpaqueButtons(*contexts.game));
    UpdateVisible();
}

bool ChallengeGameUiView::IsVisible() const {
    Contexts* contexts = this->contexts();
    return GameUiView::IsVisible() && contexts != nullptr && ChallengeEntities::IsChallengeLevel(*contexts->game);
}

void ChallengeGameUiView::OnAnyLevelType(GameEntity& /*entity*/, const std::string& /*value*/) { UpdateVisible(); }

void ChallengeGameUiView::OnAnySkinSelected(GameEntity& /*entity*/, const std::string& type, const std::string& /*id*/,
                                            const std::string& /*method*/) {
    if (type != Qor::HudSkins::EnvironmentType || contexts() == nullptr) return;
    SetBackgrounds(Qor::HudSkins::OpaqueButtons(*contexts()->game));
}

void ChallengeGameUiView::SetBackgrounds(bool opaque) {
    // Zero alpha makes a plate invisible while its object stays active.
    const engine::Color color = opaque ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    for (engine::Image* image : ButtonBackgrounds) image->SetColor(color);
}

void ChallengeGameUiView::RemoveBlockerListeners() {
    if (GameEntity* entity = LinkedEntity(); entity != nullptr && entity->isEnabled()) {
        // Each listener is checked before removal, because the component may already be gone from
        // the entity; the base class removes its own afterwards.
        if (entity->hasAnyLevelTypeListener()) entity->RemoveAnyLevelTypeListener(this, true);
        if (entity->hasAnySkinSelectedListener()) entity->RemoveAnySkinSelectedListener(this, true);
    }
    GameUiView::RemoveBlockerListeners();
}

// --- the challenge's number ----------------------------------------------------------------------------------

void CurrentChallengeView::Awake() {
    // This behaviour has no linked entity, so it creates one just to carry the listener and must
    // destroy it in OnDestroy.
    GameEntity* listener = Contexts::sharedInstance().game->CreateEntity();
    listener->AddAnyCurrentLevelListener(this);
    _gameListener = ecs::EntityHandle<GameEntity>(listener);
}

void CurrentChallengeView::OnEnable() {
    GameContext& game = *Contexts::sharedInstance().game;
    // Fills the label at once when a level is already set, instead of waiting for the next change.
    if (game.hasCurrentLevel()) Show(game.currentLevel().Value);
}

void CurrentChallengeView::OnAnyCurrentLevel(GameEntity& /*entity*/, int32_t value) { Show(value); }

void CurrentChallengeView::Show(int level) {
    auto* label = GetComponent<UiLabel>();
    if (label == nullptr) return;
    AppContext& app = *Contexts::sharedInstance().app;
    // Levels are counted from 0, so level 4 gives "5" and, without a localization, the text
    // "Challenge 5".
    const std::string number = std::to_string(level + 1);
    if (app.hasLocalization() && app.localization().value)
        label->SetText(app.localization().value->ChallengeGameUiChallengeLevel(number));
    else
        label->SetText("Challenge " + number);
}

void CurrentChallengeView::OnDestroy() {
    GameEntity* listener = _gameListener.Get();
    _gameListener = ecs::EntityHandle<GameEntity>();
    if (listener == nullptr || !listener->isEnabled()) return;
    if (listener->hasAnyCurrentLevelListener()) listener->RemoveAnyCurrentLevelListener(this, true);
    listener->Destroy();
}

// --- giving up -----------------------------------------------------------------------------------------------

UiButtonBase* ChallengeCancelButton::ButtonOf() const { return GetComponent<UiButtonBase>(); }

void ChallengeCancelButton::OnEnable() {
    if (UiButtonBase* button = ButtonOf()) button->AddClickListener(this, &ChallengeCancelButton::Click);
}

void ChallengeCancelButton::OnDisable() {
    if (UiButtonBase* button = ButtonOf()) button->RemoveClickListener(this, &ChallengeCancelButton::Click);
}

void ChallengeCancelButton::Click(UiButtonBase& /*button*/) {
    GameContext& game = *Contexts::sharedInstance().game;
    // The state is written before the ad is requested, so the failure stands whenever the callback
    // runs.
    if (GameEntity* challenge = ChallengeEntities::Current(game))
        if (!challenge->hasChallengeState() || challenge->challengeState().Value != ChallengeState::Completed)
            challenge->ReplaceChallengeState(ChallengeState::Failed);
    // The callback captures nothing and fetches the contexts anew, so it does not depend on this
    // button still existing.
    LevelAds::ShowInterstitial(ChallengeScreens::AdFeature, "challenge_give_up", [] {
        ChallengeScreens::OpenChallengesScreen(Contexts::sharedInstance());
        LevelService::StartCurrentLevel();
    });
}

}  // namespace corvane
