/*
 * Draws the cells of the skin screen and turns taps on them into selections and unlocks. Link ties
 * a cell to its skin's entity, registers the cell as listener there and redraws it through the
 * virtual RefreshView; later changes of the entity come back through the listener methods, which
 * redraw the parts concerned. A tap runs from OnButton to the virtual OnClicked, where the base
 * selects an unlocked skin and several subclasses go on to unlock a locked one. Those unlocks set
 * flags on the entity and call ApplySkin, so the entity and the selection entity of its type hold
 * the state, not the cell.
 */
#include "meta/skins/SkinSelectionViews.hpp"

#include "ads/AdServiceUiButtonExtension.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "meta/skins/SkinTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/types/SkinData.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/config/IThemeConfig.hpp"
#include "services/time/TimeService.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "tween/Tweens.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

namespace {

// The wallet key used both to compare the balance with the price and to take the coins; the two
// must name the same currency.
constexpr const char* Coins = "GC";

// Gives back the key itself while the localization component is missing or holds nothing, so the
// caller always gets a string.
std::string Localized(Contexts& contexts, std::string_view key) {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return std::string(key);
    return app.localization().value->Item(key);
}

}  // namespace

std::function<std::vector<engine::Color>(const SkinData&)> SkinSelectionBase::PreviewColors;

// --- base ----------------------------------------------------------------------------------------------------

SkinSelectionBase::SkinSelectionBase(const SkinSelectionBase& other)
    : Cloneable(other), CellButton(other.CellButton), _view(other._view) {}

// The copy constructor does not copy _buttonListening, so a clone starts with false and registers
// on its own button. Taps on the cell and on the buy button both end in the same OnClicked.
void SkinSelectionBase::Awake() {
    if (UiButtonBase* button = Button(); button != nullptr && !_buttonListening) {
        button->AddClickListener(this, &SkinSelectionBase::OnButton);
        _buttonListening = true;
    }
    if (UiButtonBase* buy = _view.BuyButton.Get(gameObject()))
        buy->AddClickListener(this, &SkinSelectionBase::OnButton);
}

// Prefers the button CellButton refers to and falls back to one on the cell's own object. The
// result can be null.
UiButtonBase* SkinSelectionBase::Button() const {
    if (UiButtonBase* button = CellButton.Get(gameObject())) return button;
    return GetComponent<UiButtonBase>();
}

void SkinSelectionBase::OnButton(UiButtonBase&) { OnClicked(); }

// The old listeners go first, while LinkedEntity still names the entity the cell was linked to;
// after StavoView::Link they could no longer be found there.
void SkinSelectionBase::Link(Contexts& contexts, GameEntity& entity) {
    RemoveListeners();
    StavoView::Link(contexts, entity);
    _id = entity.hasSkinId() ? entity.skinId().Value : std::string();
    _type = entity.hasSkinType() ? entity.skinType().Value : std::string();
    entity.AddSkinUnlockedListener(this);
    entity.AddSkinUnlockedRemovedListener(this);
    entity.AddSkinSeenListener(this);
    entity.AddSkinSeenRemovedListener(this);
    entity.AddAnySkinSelectedListener(this);
    if (engine::Image* icon = _view.Icon.Get(gameObject())) {
        // The shared_ptr is built with an empty owner: it points at the sprite but keeps no count
        // and never deletes it. The sprite must therefore be kept alive elsewhere for as long as
        // the image shows it.
        if (const SkinData* record = Record(); record != nullptr && record->Icon != nullptr)
            icon->SetSprite(std::shared_ptr<engine::Sprite>(std::shared_ptr<engine::Sprite>{}, record->Icon));
    }
    // PreviewColors is tested first because calling an empty std::function throws. With no
    // function or no record the list is empty and the loop below hides the swatches.
    const std::vector<engine::Color> colors =
        PreviewColors && Record() != nullptr ? PreviewColors(*Record()) : std::vector<engine::Color>{};
    // With two colours, Swatch0 and Swatch1 are shown and tinted while Swatch2 and Swatch3 are
    // hidden; a fifth colour would be ignored. The hiding matters when a cell is linked again to a
    // skin with fewer colours.
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Transform* swatch = transform().Find("Swatch" + std::to_string(i));
        if (swatch == nullptr) continue;
        swatch->gameObject().SetActive(i < colors.size());
        if (auto* image = swatch->gameObject().GetComponent<engine::Image>(); image != nullptr && i < colors.size())
            image->SetColor(colors[i]);
    }
    // Must come after _id and _type are set, since the seen and selected marks compare against
    // them. The call is virtual: a subclass's RefreshView runs here, before that subclass's Link
    // has added its own listeners.
    RefreshView();
}

// The listeners are removed before the base unlinks, because RemoveListeners reaches the entity
// through LinkedEntity.
void SkinSelectionBase::Unlink() {
    RemoveListeners();
    StavoView::Unlink();
}

// The entity was given this cell as a plain pointer, which must not stay registered once the cell
// is destroyed.
void SkinSelectionBase::OnDestroy() {
    RemoveListeners();
    StavoView::OnDestroy();
}

// Does nothing without a linked entity, as at the first Link. Each removal is tried only while the
// entity has that listener component.
void SkinSelectionBase::RemoveListeners() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr) return;
    if (entity->hasSkinUnlockedListener()) entity->RemoveSkinUnlockedListener(this, true);
    if (entity->hasSkinUnlockedRemovedListener()) entity->RemoveSkinUnlockedRemovedListener(this, true);
    if (entity->hasSkinSeenListener()) entity->RemoveSkinSeenListener(this, true);
    if (entity->hasSkinSeenRemovedListener()) entity->RemoveSkinSeenRemovedListener(this, true);
    if (entity->hasAnySkinSelectedListener()) entity->RemoveAnySkinSelectedListener(this, true);
}

void SkinSelectionBase::OnAnySkinSelected(GameEntity&, const std::string& type, const std::string&,
                                          const std::string&) {
    // The event reports selections of every type, and each type has its own selection. Within the
    // type every cell must react: the one just chosen gains its mark and the former one loses it.
    if (type != _type) return;
    UpdateSelected();
    UpdateSeen();
}

// Null without an entity, without skin data or with an empty value. The pointer is borrowed from
// the entity's component, so it should not be kept.
const SkinData* SkinSelectionBase::Record() const {
    GameEntity* skin = Skin();
    return skin != nullptr && skin->hasSkinData() ? skin->skinData().Value.get() : nullptr;
}

// A cell without an entity counts as locked.
bool SkinSelectionBase::IsUnlocked() const {
    GameEntity* skin = Skin();
    return skin != nullptr && skin->isSkinUnlocked();
}

bool SkinSelectionBase::IsUnlockable() const {
    GameEntity* skin = Skin();
    return skin != nullptr && skin->isSkinUnlockable();
}

// A part missing from the cell is skipped, so layouts need not contain every part; Shown reports a
// missing part as hidden.
void SkinSelectionBase::Show(const char* part, bool shown) const {
    if (engine::Transform* found = transform().Find(part)) found->gameObject().SetActive(shown);
}

bool SkinSelectionBase::Shown(const char* part) const {
    engine::Transform* found = transform().Find(part);
    return found != nullptr && found->gameObject().activeSelf();
}

bool SkinSelectionBase::LockShown() const { return Shown("Lock"); }
bool SkinSelectionBase::SelectedShown() const { return Shown("Selected"); }
bool SkinSelectionBase::UnlockBorderShown() const { return Shown("UnlockBorder"); }
void SkinSelectionBase::SetUnlockBorderActive(bool active) { Show("UnlockBorder", active); }

std::string SkinSelectionBase::LabelText() const {
    engine::Text* label = _view.Label.Get(gameObject());
    return label != nullptr ? std::string(label->text()) : std::string();
}

void SkinSelectionBase::SetLabel(const std::string& text) {
    if (engine::Text* label = _view.Label.Get(gameObject())) label->SetText(text);
}

// The overrides call this first and then set their own parts, so the common marks are up to date
// when they do.
void SkinSelectionBase::RefreshView() {
    UpdateUnlocked();
    UpdateSeen();
    UpdateSelected();
}

// This alone runs when the unlocked flag changes, not the full RefreshView. Labels and buttons set
// by a subclass's RefreshView are not touched here.
void SkinSelectionBase::UpdateUnlocked() {
    Show("Lock", !IsUnlocked());
    Show("Outline", true);
}

void SkinSelectionBase::UpdateSeen() {
    GameEntity* skin = Skin();
    if (skin == nullptr || contexts() == nullptr) return;
    ConfigContext& config = *contexts()->config;
    // The skin whose id equals the configured theme's id never gets the "New" mark, even when
    // unlocked and unseen.
    const bool theme =
        config.hasThemeConfig() && config.themeConfig().value != nullptr && config.themeConfig().value->Id() == _id;
    // The "new" mark: an unlocked skin the player has not looked at yet.
    Show("New", skin->isSkinUnlocked() && !skin->isSkinSeen() && !theme);
}

void SkinSelectionBase::UpdateSelected() {
    if (contexts() == nullptr) return;
    // Looks up the one selection entity of this type; without one, no cell of the type is marked.
    GameEntity* selection = contexts()->game->GetEntityWithSkinSelected(_type);
    Show("Selected", selection != nullptr && selection->skinSelected().Id == _id);
}

// A tap on a locked cell does nothing here, and this is the whole behaviour of the level and time
// cells, which do not override it.
void SkinSelectionBase::OnClicked() {
    if (IsUnlocked()) ApplySkin();
}

void SkinSelectionBase::ApplySkin() {
    GameEntity* skin = Skin();
    if (skin == nullptr || contexts() == nullptr) return;
    GameContext& game = *contexts()->game;
    // An existing selection is replaced rather than joined by a second entity, which keeps one
    // selection per type for the lookup by type. Only the first selection of a type creates an
    // entity.
    if (GameEntity* selection = game.GetEntityWithSkinSelected(_type))
        selection->ReplaceSkinSelected(_type, _id, "Manual");
    else
        game.CreateEntity()->AddSkinSelected(_type, _id, "Manual");
    // Setting the flag takes the "New" mark away through OnSkinSeen.
    skin->isSkinSeen(true);
}

void SkinSelectionBase::PlayUnlock() {
    // The border lights up briefly around the new skin.
    SetUnlockBorderActive(true);
    // The cell can be destroyed within the 0.6 seconds, so the callback holds a reference that it
    // checks instead of a bare this.
    engine::ObjectRef<SkinSelectionBase> self(this);
    tween::Tweens::DelayedCall(0.6f, [self] {
        if (SkinSelectionBase* cell = self.get()) cell->SetUnlockBorderActive(false);
    });
}

// Needs a button to start the video from; without one nothing happens.
void SkinSelectionBase::UnlockWithVideo(const char* location) {
    UiButtonBase* button = Button();
    if (button == nullptr) return;
    engine::ObjectRef<SkinSelectionBase> self(this);
    AdServiceUiButtonExtension::ShowRewardedVideo(*button, AdCallParameters("skin", location), [self] {
        // The cell can be destroyed or unlinked while the video plays, so both are checked before
        // the entity is changed.
        SkinSelectionBase* cell = self.get();
        if (cell == nullptr || cell->Skin() == nullptr) return;
        // Unlocked is set before unlockable is cleared. In the other order the skin would for a
        // moment be neither, the state in which UpdateBuyButton shows "ShowObjects".
        cell->Skin()->isSkinUnlocked(true);
        cell->Skin()->isSkinUnlockable(false);
        cell->ApplySkin();
        cell->PlayUnlock();
    });
}

// --- buy -----------------------------------------------------------------------------------------------------

void SkinSelectionBuyUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    GameEntity* skin = Skin();
    // The unlock order serves as the price here; a skin without one is shown with 0.
    const int32_t price = skin != nullptr && skin->hasSkinUnlockOrder() ? skin->skinUnlockOrder().Value : 0;
    SetLabel(IsUnlocked() ? std::string() : std::to_string(price));
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    // At a price of 500, a balance of 500 enables the button and 499 does not. Without a wallet it
    // stays disabled.
    const bool affordable = wallet != nullptr && wallet->GetBalance(Coins) >= price;
    if (UiButtonBase* buy = _view.BuyButton.Get(gameObject())) buy->IsInteractable = affordable && !IsUnlocked();
}

// The base call handles an already unlocked skin, after which the check below ends the tap. A skin
// without an unlock order has no price and cannot be bought.
void SkinSelectionBuyUnlockView::OnClicked() {
    SkinSelectionBase::OnClicked();
    GameEntity* skin = Skin();
    if (skin == nullptr || skin->isSkinUnlocked() || !skin->hasSkinUnlockOrder()) return;
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    // The coins are taken before the flag is set, so a refused payment leaves the skin locked.
    if (wallet == nullptr || !wallet->TryTakeCurrency(Coins, skin->skinUnlockOrder().Value)) return;
    skin->isSkinUnlocked(true);
    ApplySkin();
    // The unlocked event redraws only the lock, so the price is cleared by hand.
    SetLabel("");
    PlayUnlock();
}

// --- outside link --------------------------------------------------------------------------------------------

void SkinSelectionInstagramUnlockView::OnClicked() {
    SkinSelectionBase::OnClicked();
    // While the delayed unlock is running, further taps are ignored, so the link is opened and
    // tracked once.
    if (IsUnlocked() || _pending.IsActive() || contexts() == nullptr) return;
    if (Tracking::Instance != nullptr) SkinTrackingExtension::TrackInstagramSkinButton(*Tracking::Instance);
    engine::Application::OpenURL(Localized(*contexts(), "Links.Instagram"));
    engine::ObjectRef<SkinSelectionInstagramUnlockView> self(this);
    // The tween is kept in _pending, which both blocks repeated taps and lets OnDestroy cancel it.
    _pending = tween::Tweens::DelayedCall(
        0.5f,
        [self] {
            SkinSelectionInstagramUnlockView* cell = self.get();
            if (cell == nullptr || cell->Skin() == nullptr) return;
            cell->Skin()->isSkinUnlocked(true);
            cell->ApplySkin();
        },
        true);
}

// Stops a running delay so that its callback does not outlive the cell.
void SkinSelectionInstagramUnlockView::OnDestroy() {
    _pending.Kill();
    SkinSelectionBase::OnDestroy();
}

// --- level ---------------------------------------------------------------------------------------------------

void SkinSelectionLevelUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    SkinSelectionBase::Link(contexts, entity);
    entity.AddAnyCurrentLevelListener(this);
}

// This cell's own listener is removed first, while Skin() still returns the entity; the base then
// removes the common ones.
void SkinSelectionLevelUnlockView::Unlink() {
    if (GameEntity* entity = Skin(); entity != nullptr && entity->hasAnyCurrentLevelListener())
        entity->RemoveAnyCurrentLevelListener(this, true);
    SkinSelectionBase::Unlink();
}

void SkinSelectionLevelUnlockView::OnAnyCurrentLevel(GameEntity&, int32_t) { RefreshView(); }

// Only displays the progress: nothing in this class sets the unlocked flag.
void SkinSelectionLevelUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    GameEntity* skin = Skin();
    if (skin == nullptr || contexts() == nullptr) return;
    if (IsUnlocked()) {
        SetLabel("");
        return;
    }
    GameContext& game = *contexts()->game;
    // Missing components count as 0. With 3 levels completed and an unlock order of 10, the
    // localized text receives current 3 and total 10; without localization the label reads "3/10".
    const int32_t completed = game.hasCompletedLevels() ? game.completedLevels().Value : 0;
    const std::string current = std::to_string(completed);
    const std::string total = std::to_string(skin->hasSkinUnlockOrder() ? skin->skinUnlockOrder().Value : 0);
    AppContext& app = *contexts()->app;
    if (app.hasLocalization() && app.localization().value)
        SetLabel(app.localization().value->Format("SkinSelector.SkinButton.LevelLock",
                                                  {{"current", current}, {"total", total}}));
    else
        SetLabel(current + "/" + total);
}

// --- progress ------------------------------------------------------------------------------------------------

void SkinSelectionProgressUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    SkinSelectionBase::Link(contexts, entity);
    AddUnlockableListeners(entity);
}

void SkinSelectionProgressUnlockView::Unlink() {
    // Has to precede the base Unlink, since the entity is found through Skin().
    RemoveUnlockableListeners();
    SkinSelectionBase::Unlink();
}

void SkinSelectionProgressUnlockView::AddUnlockableListeners(GameEntity& entity) {
    entity.AddSkinUnlockableListener(this);
    entity.AddSkinUnlockableRemovedListener(this);
}

void SkinSelectionProgressUnlockView::RemoveUnlockableListeners() {
    if (GameEntity* entity = Skin()) {
        if (entity->hasSkinUnlockableListener()) entity->RemoveSkinUnlockableListener(this, true);
        if (entity->hasSkinUnlockableRemovedListener()) entity->RemoveSkinUnlockableRemovedListener(this, true);
    }
}

// Three cases: unlockable and locked shows the button and returns true; neither unlockable nor
// unlocked hides it and shows "ShowObjects"; unlocked hides both.
bool SkinSelectionProgressUnlockView::UpdateBuyButton() {
    const bool offer = IsUnlockable() && !IsUnlocked();
    if (UiButtonBase* buy = _view.BuyButton.Get(gameObject())) {
        buy->gameObject().SetActive(offer);
        buy->IsInteractable = IsUnlockable();
    }
    // A skin never offered at a level end shows where it comes from.
    Show("ShowObjects", !IsUnlockable() && !IsUnlocked());
    return offer;
}

void SkinSelectionProgressUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    UpdateBuyButton();
}

// --- the game's progress cell --------------------------------------------------------------------------------

void CustomSkinSelectionProgressUnlockView::Link(Contexts& contexts, GameEntity& entity) {
    // Calls the base Link directly and skips the one of the progress cell, because LinkInternal
    // adds the unlockable listeners itself; going through both would add them twice.
    SkinSelectionBase::Link(contexts, entity);
    LinkInternal(entity);
}

void CustomSkinSelectionProgressUnlockView::Unlink() {
    UnlinkInternal();
    SkinSelectionBase::Unlink();
}

void CustomSkinSelectionProgressUnlockView::LinkInternal(GameEntity& entity) {
    AddUnlockableListeners(entity);
    // The base Link has already refreshed once; this second pass follows the added listeners.
    RefreshView();
}

void CustomSkinSelectionProgressUnlockView::UnlinkInternal() { RemoveUnlockableListeners(); }

void CustomSkinSelectionProgressUnlockView::RefreshView() {
    // Skips the progress cell's RefreshView because UpdateUnlockable calls UpdateBuyButton itself
    // and needs its result for the lock icon.
    SkinSelectionBase::RefreshView();
    UpdateUnlockable();
}

void CustomSkinSelectionProgressUnlockView::UpdateUnlockable() {
    const bool buttonShown = UpdateBuyButton();
    Show("LockIcon", !buttonShown);
    // The picture always shows the skin in full colour: the lock icon tells the state.
    engine::Image* icon = _view.Icon.Get(gameObject());
    Contexts* contexts = this->contexts();
    if (icon != nullptr && contexts != nullptr && contexts->config->hasSkinConfig() &&
        contexts->config->skinConfig().value != nullptr)
        icon->SetMaterial(contexts->config->skinConfig().value->SkinProgressUnlockedIcon());
}

void SkinSelectionProgressUnlockView::OnClicked() {
    SkinSelectionBase::OnClicked();
    // Past the base call only a locked skin that is unlockable goes on to the video. The game's
    // own progress cell inherits this tap.
    if (IsUnlocked() || !IsUnlockable()) return;
    UnlockWithVideo("unlock_progress_skin");
}

// --- rewarded ------------------------------------------------------------------------------------------------

void SkinSelectionRewardedUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    Show("ShowObjects", !IsUnlocked());
}

void SkinSelectionRewardedUnlockView::OnClicked() {
    SkinSelectionBase::OnClicked();
    // Without this check, a tap that selects an unlocked skin would also start a video.
    if (IsUnlocked()) return;
    UnlockWithVideo("skin_unlock_rewarded");
}

// --- time ----------------------------------------------------------------------------------------------------

void SkinSelectionTimeUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    // The reset to -1 makes Update write the label at once, even within the second already shown
    // and even when the moment has passed.
    _shownSecond = -1;
    Update();
}

void SkinSelectionTimeUnlockView::Update() {
    GameEntity* skin = Skin();
    if (skin == nullptr || !skin->hasSkinUnlockTime()) return;
    // The text changes once a second and stays at its last value once the moment has passed.
    const engine::DateTime now = TimeService::Instance().UtcNow();
    // Ticks are divided by ten million to whole seconds: 25,000,000 ticks give second 2, and the
    // label is left alone until 30,000,000.
    const int64_t second = now.Ticks() / 10'000'000;
    if (second == _shownSecond) return;
    const engine::DateTime target = skin->skinUnlockTime().Value;
    // Once a text has been written, a passed target ends the updates; a cell refreshed after the
    // moment still gets its one text.
    if (_shownSecond >= 0 && target <= now) return;
    _shownSecond = second;
    SetLabel(TimeService::GetReadableTimeSpan(now, target));
}

}  // namespace corvane
