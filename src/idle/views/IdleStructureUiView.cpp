/*
 * Drives a structure's card from its entity: level, experience gain, buy button, maxed and locked
 * states, and icon. Link registers the card for the entity's changes and then runs the Update
 * methods once to draw the current state. A click goes from the button through Buy, which flashes
 * the background, to OnBuy, where the derived card decides what buying means. Widgets are looked
 * up at each use, and a missing one is skipped. OnDestroy undoes the listeners, the click handler,
 * the flash and the icon's load handle.
 */
#include "idle/views/IdleStructureUiView.hpp"

#include <map>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "engine/addressables/SpriteAsset.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "idle/views/IdleMissingAssets.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "tween/Tweens.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

namespace {

// The sprite of a thumbnail asset, made once per asset name and run.
std::shared_ptr<engine::Sprite> SpriteOf(const engine::GameObject& asset) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    engine::StaticReset::Register("IdleStructureUiView.Sprites", [] { sprites.clear(); });
    // The name is the whole key, so two assets with the same name share the sprite of whichever
    // was loaded first.
    auto found = sprites.find(asset.name());
    if (found != sprites.end()) return found->second;
    const auto* image = asset.GetComponent<engine::SpriteAsset>();
    // A failure is not stored, so the next request tries again.
    if (image == nullptr || image->width() <= 0 || image->height() <= 0) return nullptr;
    // The pixels are copied into a texture of its own, so the cached sprite does not depend on the
    // asset's load handle, which ShowIcon releases.
    auto texture = std::make_shared<engine::Texture2D>(image->width(), image->height());
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            // In an image 64 rows high, row 0 lands in texture row 63.
            const std::uint8_t* p = image->Pixel(x, y);
            // Image rows run from the top, texture rows from the bottom.
            texture->SetPixel32(x, image->height() - 1 - y, engine::Color32(p[0], p[1], p[2], p[3]));
        }
    texture->Apply();
    texture->SetName(asset.name());
    return sprites.emplace(asset.name(), engine::Sprite::Create(texture)).first->second;
}

}  // namespace

// Copies only the widget references. The link flag, click handler, flash and load handle belong to
// one card, so a copy starts without them and gets its own in Awake and Link.
IdleStructureUiView::IdleStructureUiView(const IdleStructureUiView& other)
    : StavoView(other),
      _icon(other._icon),
      _background(other._background),
      _level(other._level),
      _levelProgress(other._levelProgress),
      _experienceGain(other._experienceGain),
      _buyButton(other._buyButton),
      _enabledOnNotMaxed(other._enabledOnNotMaxed),
      _enabledOnMaxed(other._enabledOnMaxed),
      _enabledOnUnlocked(other._enabledOnUnlocked),
      _enabledOnLocked(other._enabledOnLocked) {}

void IdleStructureUiView::Awake() {
    // The button is remembered so that OnDestroy removes the handler from the very object it was
    // added to.
    _listened = _buyButton.Get(gameObject());
    if (_listened != nullptr) _click = _listened->AddClickListener([this](UiButtonBase&) { Buy(); });
}

void IdleStructureUiView::Buy() {
    if (engine::Image* background = _background.Get(gameObject())) {
        // A quick second tap would otherwise have two sequences writing the same colour.
        _flash.Kill();
        engine::ObjectRef<engine::Image> image(background);
        // The image may be destroyed while the flash runs, so both functions go through the
        // reference; the getter then answers white.
        auto get = [image] { return image.get() != nullptr ? image->color() : engine::Color::white(); };
        auto set = [image](engine::Color c) {
            if (engine::Image* i = image.get()) i->SetColor(c);
        };
        _flash = tween::Tweens::NewSequence();
        // Darkens to 0.7 grey and returns to white, each in FlashSeconds. It ends on white
        // whatever colour the background had before.
        _flash.Append(tween::Tweens::To(get, set, engine::Color(0.7f, 0.7f, 0.7f, 1.0f), FlashSeconds))
            .Append(tween::Tweens::To(get, set, engine::Color::white(), FlashSeconds))
            .SetLink(this);
    }
    // Outside the block above, so a card without a background still buys.
    OnBuy();
}

// The base Link comes first because the Update calls at the end read the linked entity. A listener
// added here needs its counterpart in RemoveListeners, or the entity would keep a pointer to a
// destroyed card.
void IdleStructureUiView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    _linked = true;
    entity.AddIdleStructureLevelListener(static_cast<IIdleStructureLevelListener*>(this));
    entity.AddIdleStructureMaxLevelListener(static_cast<IIdleStructureMaxLevelListener*>(this));
    entity.AddIdleStructureNextConfigListener(static_cast<IIdleStructureNextConfigListener*>(this));
    entity.AddIdleStructureUpgradableListener(static_cast<IIdleStructureUpgradableListener*>(this));
    entity.AddIdleStructureUpgradableRemovedListener(static_cast<IIdleStructureUpgradableRemovedListener*>(this));
    entity.AddIdleStructureMaxedListener(static_cast<IIdleStructureMaxedListener*>(this));
    entity.AddIdleStructureMaxedRemovedListener(static_cast<IIdleStructureMaxedRemovedListener*>(this));
    entity.AddIdleStructureLockedListener(static_cast<IIdleStructureLockedListener*>(this));
    entity.AddIdleStructureLockedRemovedListener(static_cast<IIdleStructureLockedRemovedListener*>(this));
    UpdateLevel();
    UpdateUpgradable();
    UpdateNextConfig();
    UpdateMaxed();
    UpdateLocked();
}

// Falls back to 0 without an entity or a level, so callers need no check of their own.
int32_t IdleStructureUiView::Level() const {
    GameEntity* e = LinkedEntity();
    return e != nullptr && e->hasIdleStructureLevel() ? e->idleStructureLevel().Value : 0;
}

int32_t IdleStructureUiView::MaxLevel() const {
    GameEntity* e = LinkedEntity();
    return e != nullptr && e->hasIdleStructureMaxLevel() ? e->idleStructureMaxLevel().Value : 0;
}

void IdleStructureUiView::UpdateLevel() {
    const int32_t level = Level();
    const int32_t max = MaxLevel();
    if (UiLabel* label = _level.Get(gameObject())) {
        const std::string a = std::to_string(level);
        const std::string b = std::to_string(max);
        // Needs the contexts, so a card with a level label must be linked before this runs.
        AppContext& app = *_contexts->app;
        // Uses the localized wording when there is one, otherwise plain text such as "3/4".
        label->Text(app.hasLocalization() && app.localization().value
                        ? app.localization().value->IdleStructureLevel(a, b)
                        : a + "/" + b);
    }
    // A card of a single level (a maximum of 0) shows itself full.
    if (engine::Image* progress = _levelProgress.Get(gameObject()))
        progress->SetFillAmount(max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 1.0f);
}

void IdleStructureUiView::UpdateUpgradable() {
    GameEntity* e = LinkedEntity();
    // Without an entity the button is hidden, so nothing can be bought from an unlinked card.
    SetBuyButtonActive(e != nullptr && e->isIdleStructureUpgradable());
}

void IdleStructureUiView::UpdateNextConfig() {
    GameEntity* e = LinkedEntity();
    UiLabel* label = _experienceGain.Get(gameObject());
    if (e == nullptr || label == nullptr) return;
    // A structure with no next config gets an empty text, which clears the gain of the previous
    // level.
    label->Text(e->hasIdleStructureNextConfig() && e->idleStructureNextConfig().Value
                    ? std::to_string(e->idleStructureNextConfig().Value->Experience)
                    : std::string());
}

void IdleStructureUiView::UpdateMaxed() {
    GameEntity* e = LinkedEntity();
    const bool maxed = e != nullptr && e->isIdleStructureMaxed();
    // The two groups get opposite values, so one shows while the other hides. An object listed in
    // both would follow the second call.
    SetActive(gameObject(), _enabledOnMaxed, maxed);
    SetActive(gameObject(), _enabledOnNotMaxed, !maxed);
}

void IdleStructureUiView::UpdateLocked() {
    GameEntity* e = LinkedEntity();
    // No entity counts as unlocked.
    const bool locked = e != nullptr && e->isIdleStructureLocked();
    SetActive(gameObject(), _enabledOnLocked, locked);
    SetActive(gameObject(), _enabledOnUnlocked, !locked);
}

void IdleStructureUiView::SetBuyButtonActive(bool active) {
    if (UiButtonBase* button = _buyButton.Get(gameObject())) button->gameObject().SetActive(active);
}

bool IdleStructureUiView::buyButtonActive() const {
    UiButtonBase* button = _buyButton.Get(gameObject());
    // Reads the button's own flag, the one SetBuyButtonActive sets; a hidden parent does not
    // change it.
    return button != nullptr && button->gameObject().activeSelf();
}

void IdleStructureUiView::SetActive(const engine::GameObject& owner,
                                    const std::vector<WidgetRef<engine::Transform>>& objects, bool active) {
    for (const WidgetRef<engine::Transform>& object : objects) SetActive(owner, object, active);
}

void IdleStructureUiView::SetActive(const engine::GameObject& owner, const WidgetRef<engine::Transform>& object,
                                    bool active) {
    if (engine::Transform* t = object.Get(owner)) t->gameObject().SetActive(active);
}

// Loads the thumbnail at index and gives its sprite to the images passed in. The sprite stays null
// when the list is missing or empty or the load fails, and that null is assigned too.
void IdleStructureUiView::ShowIcon(const std::vector<engine::AssetReference>* thumbnails, int64_t index, bool checkKey,
                                   std::initializer_list<engine::Image*> images) {
    // The same handle takes the next load, so the previous one is released first.
    if (_spriteOperationHandle.IsValid()) _spriteOperationHandle.Release();
    std::shared_ptr<engine::Sprite> sprite;
    if (thumbnails != nullptr && !thumbnails->empty()) {
        // With three thumbnails, index 5 is reported and becomes 2, and -1 becomes 0. The list is
        // known not to be empty here, so the clamp has a valid range.
        if (index < 0 || index >= static_cast<int64_t>(thumbnails->size())) {
            // A list shorter than the levels: the nearest thumbnail stands in.
            IdleMissingAssets::Report("thumbnail of level index", std::to_string(index));
            index = std::clamp<int64_t>(index, 0, static_cast<int64_t>(thumbnails->size()) - 1);
        }
        const engine::AssetReference& reference = (*thumbnails)[static_cast<std::size_t>(index)];
        // With checkKey set, a reference without a valid key gives no icon and no report. Without
        // it the load is tried and a failure is reported.
        if (!checkKey || reference.RuntimeKeyIsValid()) {
            engine::GameObject* asset =
                Assets::LoadAssetReference<engine::GameObject>(reference, _spriteOperationHandle);
            if (asset != nullptr)
                sprite = SpriteOf(*asset);
            else
                IdleMissingAssets::Report("thumbnail", reference.RuntimeKey());
        }
    } else {
        IdleMissingAssets::Report("thumbnail list of", gameObject().name());
    }
    // Runs even for a null sprite, so a reused card does not keep the icon it showed before.
    for (engine::Image* image : images)
        if (image != nullptr) image->SetSprite(sprite);
}

std::string IdleStructureUiView::Progress(int32_t progress, int32_t goal) {
    return std::to_string(progress) + " / " + std::to_string(goal);
}

void IdleStructureUiView::RemoveListeners() {
    _linked = false;
    // The entity is fetched before Unlink, since the removals below still need it afterwards.
    GameEntity* e = LinkedEntity();
    Unlink();
    if (e == nullptr) return;
    // Each kind of listener is checked first, because the entity may have lost that component
    // since Link.
    if (e->hasIdleStructureLevelListener())
        e->RemoveIdleStructureLevelListener(static_cast<IIdleStructureLevelListener*>(this), true);
    if (e->hasIdleStructureMaxLevelListener())
        e->RemoveIdleStructureMaxLevelListener(static_cast<IIdleStructureMaxLevelListener*>(this), true);
    if (e->hasIdleStructureNextConfigListener())
        e->RemoveIdleStructureNextConfigListener(static_cast<IIdleStructureNextConfigListener*>(this), true);
    if (e->hasIdleStructureUpgradableListener())
        e->RemoveIdleStructureUpgradableListener(static_cast<IIdleStructureUpgradableListener*>(this), true);
    if (e->hasIdleStructureUpgradableRemovedListener())
        e->RemoveIdleStructureUpgradableRemovedListener(static_cast<IIdleStructureUpgradableRemovedListener*>(this),
                                                        true);
    if (e->hasIdleStructureMaxedListener())
        e->RemoveIdleStructureMaxedListener(static_cast<IIdleStructureMaxedListener*>(this), true);
    if (e->hasIdleStructureMaxedRemovedListener())
        e->RemoveIdleStructureMaxedRemovedListener(static_cast<IIdleStructureMaxedRemovedListener*>(this), true);
    if (e->hasIdleStructureLockedListener())
        e->RemoveIdleStructureLockedListener(static_cast<IIdleStructureLockedListener*>(this), true);
    if (e->hasIdleStructureLockedRemovedListener())
        e->RemoveIdleStructureLockedRemovedListener(static_cast<IIdleStructureLockedRemovedListener*>(this), true);
}

void IdleStructureUiView::OnDestroy() {
    // The flag skips this for a card that was never linked or has already removed its listeners.
    if (_linked) RemoveListeners();
    _flash.Kill();
    // Awake may have found no button, in which case there is no handler to remove.
    if (_listened != nullptr && _click) _listened->RemoveClickListener(_click);
    _listened = nullptr;
    if (_spriteOperationHandle.IsValid()) _spriteOperationHandle.Release();
    StavoView::OnDestroy();
}

}  // namespace corvane
