/*
 * Runs the chests popup from its prefab to the tap that opens a chest. BuildPrefab wires the
 * references, Awake detaches the 3D row, Link resets the state for a showing, and AddListeners
 * ties a content view's click to OpenChest with its index. That index pairs a 3D chest with its
 * canvas part, so the two lists must stay parallel. SetBestReward fixes which index holds the skin
 * before a tap, and OpenChest compares against it to choose between unlocking the skin and drawing
 * coins. Continue requests the next popup and marks this one's entity as destroyed.
 */
#include "meta/chests/ChestsPopupView.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/MeshShapes.hpp"
#include "engine/world/Sprite.hpp"
#include "meta/chests/BestRewardView.hpp"
#include "meta/chests/ChestContentView.hpp"
#include "meta/chests/ChestView.hpp"
#include "meta/chests/CoinRewardView.hpp"
#include "meta/chests/SkinRewardView.hpp"
#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/random/RandomService.hpp"
#include "tween/UiTweens.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

namespace {

Contexts& ContextsOf(Contexts* contexts) { return contexts != nullptr ? *contexts : Contexts::sharedInstance(); }

}  // namespace

ChestView* ChestsPopupView::Chest(int index) const {
    if (index < 0 || index >= static_cast<int>(Chests.size())) return nullptr;
    // The chests sit under the render object, which has left the popup: their references were resolved (and
    // kept) before it went.
    return Chests[static_cast<std::size_t>(index)].Get(gameObject());
}

ChestContentView* ChestsPopupView::Content(int index) const {
    if (index < 0 || index >= static_cast<int>(ChestUiViews.size())) return nullptr;
    return ChestUiViews[static_cast<std::size_t>(index)].Get(gameObject());
}

void ChestsPopupView::Awake() {
    engine::Transform* render = UiRender.Get(gameObject());
    if (render == nullptr) return;
    for (int i = 0; i < static_cast<int>(Chests.size()); ++i) Chest(i);
    // The row keeps its world pose as it moves to the scene root. That carries the popup's scale
    // into the local scale, which is why the next step sets it back to one.
    render->SetParent(nullptr, true);
    render->SetLocalScale(engine::Vector3::one());
    // Outside the popup's hierarchy the row no longer follows the popup's active state, so it is
    // matched here once and by OnEnable and OnDisable from then on.
    render->gameObject().SetActive(isActiveAndEnabled());
    _uiRender = engine::ObjectRef<engine::GameObject>(&render->gameObject());
}

void ChestsPopupView::OnEnable() {
    if (engine::GameObject* render = _uiRender.get()) render->SetActive(true);
}

void ChestsPopupView::OnDisable() {
    if (engine::GameObject* render = _uiRender.get()) render->SetActive(false);
}

void ChestsPopupView::OnDestroy() {
    _continueFade.Kill();
    _infoFade.Kill();
    // The row is no longer a child of the popup, so destroying the popup would leave it in the
    // scene without this call.
    if (engine::GameObject* render = _uiRender.get()) engine::Object::Destroy(render);
    _uiRender = {};
    ModalUiPopup::OnDestroy();
}

// Brings the view back to its unopened state for each showing, as an earlier one may have left
// chests shrunk, Continue visible and the hint faded out.
void ChestsPopupView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    // A fade still running from an earlier showing would go on writing alpha over the values set
    // at the end of this method.
    _continueFade.Kill();
    _infoFade.Kill();
    for (int i = 0; i < static_cast<int>(Chests.size()); ++i) {
        if (ChestView* chest = Chest(i)) chest->Setup();
        if (ChestContentView* content = Content(i)) content->Setup(i);
    }
    SetBestReward();
    // A disabled Continue button also marks that no chest has been opened yet; OpenChest tests it
    // to find the first opening.
    if (UiButton* button = ContinueButton.Get(gameObject())) {
        button->IsInteractable = false;
        button->UpdateState();
    }
    if (engine::CanvasGroup* group = ContinueButtonCanvasGroup.Get(gameObject())) group->SetAlpha(0.0f);
    if (engine::CanvasGroup* group = InfoLabelCanvasGroup.Get(gameObject())) group->SetAlpha(1.0f);
}

// Picks the skin to show and the chest that holds it. With no locked chest skin, both fields are
// cleared and the preview is hidden, so no index matches in OpenChest and the chests hold coins.
void ChestsPopupView::SetBestReward() {
    const SkinService::Skins locked = SkinService::GetLockedSkins(SkinUnlockType::Chest);
    BestRewardView* best = BestReward.Get(gameObject());
    if (best != nullptr) best->SetActive(!locked.empty());
    if (locked.empty()) {
        _bestRewardIdx.reset();
        _bestRewardIcon = nullptr;
        return;
    }
    _bestRewardIcon = locked.front()->Icon;
    if (best != nullptr) best->SetIcon(_bestRewardIcon);
    // The upper bound is excluded, so three chests give 0, 1 or 2. The View service draws here,
    // apart from the Game service that draws coins; without it the first chest holds the skin.
    const int count = static_cast<int>(Chests.size());
    _bestRewardIdx = RandomService::View != nullptr ? RandomService::View->Int(0, count) : 0;
}

void ChestsPopupView::AddListeners() {
    for (int i = 0; i < static_cast<int>(ChestUiViews.size()); ++i) {
        if (ChestContentView* content = Content(i)) content->AddClickListener([this, i] { OpenChest(i); });
    }
    if (UiButton* button = ContinueButton.Get(gameObject())) button->AddClickListener(this, &ChestsPopupView::Continue);
}

void ChestsPopupView::RemoveListeners() {
    for (int i = 0; i < static_cast<int>(ChestUiViews.size()); ++i) {
        if (ChestContentView* content = Content(i)) content->RemoveAllListeners();
    }
    if (UiButton* button = ContinueButton.Get(gameObject()))
        button->RemoveClickListener(this, &ChestsPopupView::Continue);
}

void ChestsPopupView::Continue(UiButtonBase& /*button*/) {
    Contexts& contexts = ContextsOf(_contexts);
    AppEntity* active = contexts.app->activeGameEntity();
    const std::string game = active != nullptr ? active->game().GameName : std::string();
    ViewGameContextExtension::CreateGamePopup(*contexts.game, game + " LevelCompletePopup", true);
    // The next popup has been requested by now, so this one can be given up by marking its entity.
    if (GameEntity* entity = LinkedEntity()) entity->isDestroyed(true);
}

int32_t ChestsPopupView::DrawCoins() const {
    ConfigContext& config = *ContextsOf(_contexts).config;
    const ISkinConfig* settings = config.hasSkinConfig() ? config.skinConfig().value : nullptr;
    if (settings == nullptr) return 0;
    // Reversed bounds draw between the two; equal ones give that value.
    const int32_t low = std::min(settings->ChestMinCurrency(), settings->ChestMaxCurrency());
    const int32_t high = std::max(settings->ChestMinCurrency(), settings->ChestMaxCurrency());
    // Settings of 50 and 20 give a low of 20 and a high of 50, so the draw lies in 20 to 49.
    // Without the Game service the lower bound is the result. Equal bounds skip the draw and leave
    // that service's sequence where it was.
    if (low == high || RandomService::Game == nullptr) return low;
    return RandomService::Game->Int(low, high);
}

bool ChestsPopupView::UnlockBestSkin() {
    // Looked up again: the skin may have been won elsewhere since the popup opened.
    const SkinService::Skins locked = SkinService::GetLockedSkins(SkinUnlockType::Chest);
    if (locked.empty()) return false;
    const SkinData& skin = *locked.front();
    GameContext& game = *ContextsOf(_contexts).game;
    if (GameEntity* entity = game.GetEntityWithSkinId(skin.Id)) {
        entity->isSkinUnlocked(true);
        entity->isSkinSeen(true);
    }
    const std::string type = skin.Type();
    // The selection is looked up by skin type, so the won skin takes the place of the selected
    // skin of its own type and leaves other types alone.
    if (GameEntity* selection = game.GetEntityWithSkinSelected(type))
        selection->ReplaceSkinSelected(type, skin.Id, "Automatic");
    return true;
}

void ChestsPopupView::OpenChest(int index) {
    ChestContentView* content = Content(index);
    if (content == nullptr) return;
    // The first opening shows Continue in place of the hint.
    UiButton* button = ContinueButton.Get(gameObject());
    // True for the first opening after Link, since the block turns the button on. Later openings
    // leave the fades alone.
    if (button != nullptr && !button->IsInteractable) {
        _continueFade.Kill();
        _infoFade.Kill();
        if (engine::CanvasGroup* group = ContinueButtonCanvasGroup.Get(gameObject()))
            _continueFade = tween::DOFade(*group, 1.0f, 0.3f).SetLink(&gameObject());
        if (engine::CanvasGroup* group = InfoLabelCanvasGroup.Get(gameObject()))
            _infoFade = tween::DOFade(*group, 0.0f, 0.3f).SetLink(&gameObject());
        button->IsInteractable = true;
        button->UpdateState();
    }
    const bool best = _bestRewardIdx.has_value() && *_bestRewardIdx == index;
    if (ChestView* chest = Chest(index)) chest->Open();
    // UnlockBestSkin changes game state, so the index test must come first: with the best index at
    // 1, a tap on chest 0 goes straight to coins and a tap on chest 1 tries the unlock. A false
    // result falls through to coins.
    if (best && UnlockBestSkin()) {
        content->SetSkinReward(_bestRewardIcon);
    } else {
        // Also the best chest once no chest skin is left to win: it holds coins then.
        content->SetCoins(DrawCoins());
    }
    content->Open();
    // Without its click listener this chest cannot be opened, and given a reward, a second time by
    // another tap.
    content->RemoveAllListeners();
    for (int i = 0; i < static_cast<int>(ChestUiViews.size()); ++i) {
        if (ChestContentView* other = Content(i)) other->EnableRewarded();
    }
}

namespace {

// A chest of the 3D row: a wooden body with a lid hinged at its back edge.
ChestView& BuildChest(engine::GameObject& row, int index, float x) {
    // Built on the first call and shared by the chests made later, so a change to this material
    // recolours them all.
    static const std::shared_ptr<engine::Material> wood = [] {
        auto made = std::make_shared<engine::Material>("Universal Render Pipeline/Lit");
        made->name = "ChestWood";
        made->SetColor(engine::Color(0.62f, 0.38f, 0.18f, 1.0f));
        return made;
    }();
    static const std::shared_ptr<engine::Mesh> cube = engine::MeshShapes::Cube("Mesh.ChestCube");
    const std::string name = "Chest" + std::to_string(index);
    engine::GameObject* body = engine::GameObject::Create(name);
    body->transform().SetParent(&row.transform(), false);
    body->transform().SetLocalPosition({x, 0.0f, 0.0f});
    engine::GameObject* box = engine::GameObject::Create("Body");
    box->transform().SetParent(&body->transform(), false);
    box->transform().SetLocalScale({1.0f, 0.7f, 0.7f});
    box->AddComponent<engine::MeshFilter>().SetSharedMesh(cube);
    box->AddComponent<engine::MeshRenderer>().SetSharedMaterial(wood);
    engine::GameObject* hinge = engine::GameObject::Create("Lid" + std::to_string(index));
    hinge->transform().SetParent(&body->transform(), false);
    // The body is 0.7 high and 0.7 deep around its centre, which puts its top at 0.35 and its back
    // edge at 0.35. The hinge sits there so that turning it tips the lid about that edge.
    hinge->transform().SetLocalPosition({0.0f, 0.35f, 0.35f});
    engine::GameObject* lid = engine::GameObject::Create("LidBoard");
    lid->transform().SetParent(&hinge->transform(), false);
    // Half the board's 0.2 thickness lifts it so that its underside rests on the body's top, and
    // -0.35 brings it back over the body's centre. Its size of 1.02 by 0.72 overhangs the body by
    // 0.01 on each side.
    lid->transform().SetLocalPosition({0.0f, 0.1f, -0.35f});
    lid->transform().SetLocalScale({1.02f, 0.2f, 0.72f});
    lid->AddComponent<engine::MeshFilter>().SetSharedMesh(cube);
    lid->AddComponent<engine::MeshRenderer>().SetSharedMaterial(wood);
    auto& view = body->AddComponent<ChestView>();
    // ChestView rotates this reference, so it must be the hinge; turning the board itself would
    // spin it about its own middle.
    view.ChestLid = &hinge->transform();
    return view;
}

// A chest's part of the canvas: the tap area, the reward inside and the rewarded button below.
ChestContentView& BuildContent(engine::GameObject& panel, int index, float x) {
    const std::string suffix = std::to_string(index);
    engine::GameObject& object =
        MenuPrefabs::UiChild(panel, ("ChestContent" + suffix).c_str(), {280.0f, 280.0f}, {x, 40.0f});
    auto& area = object.AddComponent<engine::Image>();
    area.SetColor(engine::Color(0.62f, 0.38f, 0.18f, 0.35f));

    engine::GameObject& inside = MenuPrefabs::UiChild(object, "Inside", {240.0f, 240.0f});
    engine::GameObject& flareObject = MenuPrefabs::UiChild(inside, "Flare", {320.0f, 320.0f});
    auto& flare = flareObject.AddComponent<engine::Image>();
    flare.SetColor(engine::Color(1.0f, 0.9f, 0.45f, 1.0f));
    // The flare is 320 wide against a tap area of 280, so as a raycast target it would catch taps
    // outside that area.
    flare.raycastTarget = false;

    engine::GameObject& skinObject = MenuPrefabs::UiChild(inside, "SkinReward", {200.0f, 200.0f});
    engine::GameObject& skinIconObject = MenuPrefabs::UiChild(skinObject, "SkinIcon", {200.0f, 200.0f});
    auto& skinIcon = skinIconObject.AddComponent<engine::Image>();
    skinIcon.raycastTarget = false;
    auto& skin = skinObject.AddComponent<SkinRewardView>();
    skin.Icon = &skinIcon;

    engine::GameObject& coinObject = MenuPrefabs::UiChild(inside, "CoinReward", {240.0f, 200.0f});
    engine::GameObject& coinIconObject = MenuPrefabs::UiChild(coinObject, "CoinIcon", {100.0f, 100.0f}, {0.0f, 40.0f});
    auto& coinIcon = coinIconObject.AddComponent<engine::Image>();
    coinIcon.SetSprite(engine::Resources::Load<engine::Sprite>("FlyingParticleCurrency"));
    coinIcon.raycastTarget = false;
    engine::GameObject& coinLabelObject =
        MenuPrefabs::UiChild(coinObject, "CoinLabel", {240.0f, 80.0f}, {0.0f, -60.0f});
    UiLabel& coinLabel = MenuPrefabs::Label(coinLabelObject, "", 56.0f);
    coinLabel.IsLocalizable = false;  // the amount is computed text
    auto& coins = coinObject.AddComponent<CoinRewardView>();
    coins.CoinLabel = &coinLabel;

    // Spans -150 to -250, just under the tap area's lower edge at -140, so the two do not overlap.
    UiButton& rewarded =
        MenuPrefabs::TextButton(object, ("RewardedButton" + suffix).c_str(), Localization::KeyChestsOpenWithAdLabel,
                                {260.0f, 100.0f}, {0.0f, -200.0f}, UiButtonStyle::Accent2);

    auto& view = object.AddComponent<ChestContentView>();
    view.Flare = &flare;
    view.SkinReward = &skin;
    view.CoinReward = &coins;
    view.RewardedButton = &rewarded;
    view.Inside = dynamic_cast<engine::RectTransform*>(&inside.transform());
    return view;
}

}  // namespace

void ChestsPopupView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<ChestsPopupView>();
    engine::GameObject& panel = MenuPrefabs::PopupPanel(root, {1000.0f, 1200.0f}, true);

    engine::GameObject& best = MenuPrefabs::UiChild(panel, "BestReward", {600.0f, 260.0f}, {0.0f, 420.0f});
    engine::GameObject& bestTitle = MenuPrefabs::UiChild(best, "BestRewardTitle", {600.0f, 80.0f}, {0.0f, 90.0f});
    MenuPrefabs::Label(bestTitle, Localization::KeyChestsBestReward, 60.0f);
    engine::GameObject& bestIconObject = MenuPrefabs::UiChild(best, "BestRewardIcon", {150.0f, 150.0f}, {0.0f, -40.0f});
    auto& bestIcon = bestIconObject.AddComponent<engine::Image>();
    bestIcon.raycastTarget = false;
    auto& bestView = best.AddComponent<BestRewardView>();
    bestView.Icon = &bestIcon;
    view.BestReward = &bestView;

    engine::GameObject& info = MenuPrefabs::UiChild(panel, "InfoLabel", {900.0f, 100.0f}, {0.0f, -320.0f});
    view.InfoLabelCanvasGroup = &info.AddComponent<engine::CanvasGroup>();
    MenuPrefabs::Label(info, Localization::KeyChestsInfoLabel, 52.0f);

    engine::GameObject& next = MenuPrefabs::UiChild(panel, "ContinueGroup", {480.0f, 160.0f}, {0.0f, -460.0f});
    // The hint and Continue have a canvas group each, which lets OpenChest fade one out as the
    // other comes in.
    view.ContinueButtonCanvasGroup = &next.AddComponent<engine::CanvasGroup>();
    view.ContinueButton = &MenuPrefabs::TextButton(next, "ContinueButton", Localization::KeyChestsContinueLabel,
                                                   {480.0f, 160.0f}, {0.0f, 0.0f}, UiButtonStyle::Accent2);

    // The 3D row: a plain scene object, in front of the board, that leaves the popup when it is made.
    engine::GameObject* render = engine::GameObject::Create("UiRender");
    render->transform().SetParent(&root.transform(), false);
    view.UiRender = &render->transform();
    for (int i = 0; i < ChestCount; ++i) {
        // Subtracting 1 centres three chests: the canvas parts stand at -300, 0 and 300 and the 3D
        // bodies at -1.6, 0 and 1.6. Another ChestCount needs another middle index.
        const float x = (static_cast<float>(i) - 1.0f) * 300.0f;
        view.Chests.emplace_back(&BuildChest(*render, i, (static_cast<float>(i) - 1.0f) * 1.6f));
        view.ChestUiViews.emplace_back(&BuildContent(panel, i, x));
    }
}

}  // namespace corvane
