/*
 * Drives a selector item that can be bound again and again, to a normal or a bonus level. Setup
 * takes the level and kind from an entity and fills in texts, colours and sprites; SetActive then
 * settles the open or locked look, and SetBlink the animation. A click either starts the level
 * through LevelSelectorActions or first asks for a rewarded video, to replay a normal level or to
 * unlock a bonus one. Because the item may be bound to another level while a video runs, a binding
 * counter ties each answer to the binding that asked for it.
 */
#include "puzzle/selector/LevelItemView.hpp"

#include <cstdio>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/selector/BadgeView.hpp"
#include "puzzle/selector/LevelItemParts.hpp"
#include "puzzle/selector/LevelSelectorActions.hpp"
#include "puzzle/selector/SelectorRewardedVideo.hpp"
#include "services/ads/AdService.hpp"
#include "services/config/IQorConfig.hpp"
#include "ui/label/UiLabel.hpp"

namespace Qor {
namespace {

using corvane::LevelService;

// The resting scale as well as the low end of the blink, so a blink starts and is reset at the
// same size.
constexpr float BlinkLow = 0.9f;

template <class T>
T* Part(engine::Transform& root, const char* path) {
    return LevelItemParts::Part<T>(root, path);
}
engine::GameObject* PartObject(engine::Transform& root, const char* path) {
    return LevelItemParts::PartObject(root, path);
}
void Show(engine::GameObject* object, bool shown) { LevelItemParts::Show(object, shown); }

}  // namespace

void LevelItemView::Awake() { FindParts(); }

// Collects the parts of both looks, since one item can serve as either kind. Missing parts stay
// null; the lists hold only the parts found and are cleared first, so a repeated call adds no
// duplicates.
void LevelItemView::FindParts() {
    engine::Transform& root = transform();
    _animParent = root.Find("Anim");
    if (_animParent == nullptr) _animParent = &root;
    _normalParent = PartObject(root, "Anim/Normal");
    _activeParent = PartObject(root, "Anim/Normal/Active");
    _inactiveParent = PartObject(root, "Anim/Normal/Inactive");
    _backgroundImage = Part<engine::Image>(root, "Anim/Normal/Active/Background");
    _preview = Part<engine::Image>(root, "Anim/Normal/Active/Preview");
    _retry = PartObject(root, "Anim/Normal/Active/Retry");
    _badge = Part<BadgeView>(root, "Anim/Normal/Active/Badge");
    _activeLevelText = Part<corvane::UiLabel>(root, "Anim/Normal/Active/Number");
    _levelText.clear();
    for (const char* path : {"Anim/Normal/Active/Number", "Anim/Normal/Inactive/Number"})
        if (auto* label = Part<corvane::UiLabel>(root, path)) _levelText.push_back(label);
    _bonusParent = PartObject(root, "Anim/Bonus");
    _bonusActiveParent = PartObject(root, "Anim/Bonus/Active");
    _bonusInactiveParent = PartObject(root, "Anim/Bonus/Inactive");
    _bonusPreview = Part<engine::Image>(root, "Anim/Bonus/Active/Preview");
    _bonusActiveLevelText = Part<corvane::UiLabel>(root, "Anim/Bonus/Active/Title");
    _bonusLockIcon = PartObject(root, "Anim/Bonus/Inactive/Lock");
    _bonusWatchButton = PartObject(root, "Anim/Bonus/Inactive/Watch");
    _bonusUnlockText = PartObject(root, "Anim/Bonus/Inactive/UnlockText");
    _bonusStarLabel = Part<corvane::UiLabel>(root, "Anim/Bonus/Inactive/StarLabel");
    _stars.clear();
    for (const char* path : {"Anim/Stars/Star0", "Anim/Stars/Star1", "Anim/Stars/Star2"})
        if (auto* star = Part<engine::Image>(root, path)) _stars.push_back(star);
}

engine::GameObject* LevelItemView::PreviewObject() const {
    return _preview != nullptr ? &_preview->gameObject() : nullptr;
}

engine::GameObject* LevelItemView::Badge() const { return _badge != nullptr ? &_badge->gameObject() : nullptr; }

// Decides whether a normal level may be replayed without a video. Setup, SetActive and
// OnPointerClick share this test, so the retry mark and the click follow the same rule.
bool LevelItemView::HasThreeStarsOrNoAds() const {
    return LevelService::GetStarsForLevel(_level) == StarCount || corvane::AdService::Instance().AdsDisabled();
}

// The preview and the retry mark exclude each other: one is shown exactly when the other is
// hidden.
void LevelItemView::ShowNormalPreview(bool show) {
    Show(PreviewObject(), show);
    Show(_retry, !show);
}

void LevelItemView::Setup(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    // Clicks are ignored until this is set. The pointer is kept, so the contexts must outlive the
    // binding.
    _contexts = &contexts;
    // Raised even when the same level is bound again, so a video answer from before this call no
    // longer matches.
    ++_binding;
    // The old answer will be turned away before it can clear the flag, so the new binding has to
    // start without it.
    _videoPending = false;
    _isBonus = entity.isQorLevelItemBonus();
    Show(_bonusParent, _isBonus);
    Show(_normalParent, !_isBonus);
    _level = entity.hasQorLevelItemLevel() ? entity.qorLevelItemLevel().Value : 0;

    const corvane::IQorConfig& config = *contexts.config->qor();
    const std::vector<engine::Color>& colors = config.OccupationColors();
    const int n = static_cast<int>(colors.size());
    if (_isBonus) {
        levelType = LevelService::BonusType;
        // The last colour is kept for bonus levels; normal levels cycle through the ones before
        // it.
        _color = colors[static_cast<std::size_t>(n - 1)];
        if (_bonusActiveLevelText != nullptr) _bonusActiveLevelText->Color(_color);
        if (_bonusPreview != nullptr)
            _bonusPreview->SetSprite(LevelItemParts::Wrapped(config.BonusLevelPreviewTextures(), _level));
    } else {
        levelType = LevelService::NormalType;
        char number[16];
        // Levels count from 0 but are shown from 1, so level 0 reads "1".
        std::snprintf(number, sizeof number, "%d", _level + 1);
        for (corvane::UiLabel* label : _levelText) label->SetText(number);
        // The divisor n - 1 leaves out the bonus colour and needs a list of at least two. With 6
        // colours, level 7 takes colour 7 % 5 = 2, and its badge, two places further, takes 9 % 5
        // = 4.
        _color = colors[static_cast<std::size_t>(_level % (n - 1))];
        if (_activeLevelText != nullptr) _activeLevelText->Color(_color);
        if (_badge != nullptr) _badge->SetColor(colors[static_cast<std::size_t>((_level + 2) % (n - 1))]);
        if (_backgroundImage != nullptr) _backgroundImage->SetColor(_color);
        if (_preview != nullptr) _preview->SetSprite(LevelItemParts::Wrapped(config.LevelPreviewTextures(), _level));
        // Only switches to the retry mark; SetActive later sets the preview either way.
        if (!HasThreeStarsOrNoAds()) ShowNormalPreview(false);
    }
    // For a bonus level this still draws with the _isActive of the previous binding; the SetActive
    // that follows corrects it.
    UpdateStars(_isBonus);
}

// Normal levels show their stars whether open or not. An open bonus level shows its own count, and
// a locked one hides the star images in favour of the lock or the watch button.
void LevelItemView::UpdateStars(bool isBonus) {
    const auto showStars = [this](int stars, bool enabled) {
        LevelItemParts::ShowStars(_stars, stars, enabled, _activeStar, _inactiveStar);
    };
    if (!isBonus) {
        showStars(LevelService::GetStarsForLevel(_level), true);
        return;
    }
    if (_isActive) {
        showStars(LevelService::GetStarsForBonusLevel(_level), true);
        return;
    }
    LevelItemParts::ShowLocked({_bonusLockIcon, _bonusWatchButton, _bonusUnlockText, _bonusStarLabel}, _contexts,
                               _level);
    showStars(0, false);
}

void LevelItemView::SetActive(bool isActive, bool isBonus) {
    if (isBonus) {
        // The isActive argument plays no part for a bonus level; LevelService alone decides.
        _isActive = LevelService::HasUnlockedBonusLevel(_level);
        Show(_bonusActiveParent, _isActive);
        Show(_bonusInactiveParent, !_isActive);
        UpdateStars(true);
        return;
    }
    _isActive = isActive;
    Show(_activeParent, _isActive);
    Show(_inactiveParent, !_isActive);
    ShowNormalPreview(HasThreeStarsOrNoAds());
}

void LevelItemView::SetStar(bool isActive) { Show(Badge(), isActive); }

void LevelItemView::SetBlink(bool isActive) {
    // A blink already running goes on as it is: rebinding the same item while it scrolls makes no new one.
    if (isActive && _blinkAnimation.IsActive()) return;
    // A killed blink leaves the scale wherever it was, so the resting scale is set again before a
    // new one starts or the item stays still.
    _blinkAnimation.Kill();
    _animParent->SetLocalScale(engine::Vector3(BlinkLow, BlinkLow, BlinkLow));
    if (!isActive) return;
    // Grows from 0.9 to 1.0 and shrinks back, 0.4 seconds each way, so one round takes 0.8
    // seconds.
    _blinkAnimation = LevelItemParts::Blink(*_animParent, 1.0f, BlinkLow, 0.4f, this);
}

// An item hidden in mid-blink would otherwise come back at a random size. The blink does not
// resume by itself; SetBlink has to be called again.
void LevelItemView::OnDisable() {
    _blinkAnimation.Kill();
    if (_animParent != nullptr) _animParent->SetLocalScale(engine::Vector3(BlinkLow, BlinkLow, BlinkLow));
}

void LevelItemView::StartLevel() {
    if (_contexts != nullptr) LevelSelectorActions::Start(*_contexts, _level, _isBonus);
}

// A normal level must be open, and then starts directly or after a retry video. A bonus level
// starts when open, and otherwise offers the unlocking video once the highest level reaches its
// limit, which is 7 for bonus level 0.
void LevelItemView::OnPointerClick(engine::PointerEventData&) {
    if (_contexts == nullptr || _videoPending) return;
    if (!_isBonus) {
        if (!_isActive) return;
        if (HasThreeStarsOrNoAds())
            StartLevel();
        else
            ShowVideo("retry_levelselector", false);
        return;
    }
    if (_isActive) {
        StartLevel();
        return;
    }
    if (LevelService::HighestLevel() < LevelItemParts::UnlockableFrom(_level)) return;
    ShowVideo("unlock_bonus", true);
}

// Plays a video and starts the level if it succeeds; with unlock set, the bonus level is opened
// first. Until the answer comes, _videoPending blocks further clicks.
void LevelItemView::ShowVideo(const char* placement, bool unlock) {
    _videoPending = true;
    // Copied now, to be compared with the counter at the time of the answer.
    const int binding = _binding;
    engine::ObjectRef<LevelItemView> self(this);
    // An answer for an item that was put away or bound to another level since grants nothing.
    const auto current = [self, binding]() -> LevelItemView* {
        LevelItemView* view = self.get();
        if (view == nullptr || view->_binding != binding) return nullptr;
        // Reset before the visibility test, so an item hidden in the meantime does not stay
        // blocked.
        view->_videoPending = false;
        return view->isActiveAndEnabled() ? view : nullptr;
    };
    // The first callback grants only on success. The second grants nothing and calls current just
    // to clear the pending flag, so the item can be clicked again.
    SelectorRewardedVideo::Show(
        corvane::AdCallParameters("", placement),
        [current, unlock](bool success) {
            LevelItemView* view = current();
            if (view == nullptr || !success) return;
            if (unlock) {
                // Must precede SetActive, which asks LevelService for the unlock state and would
                // otherwise draw the item as locked.
                LevelItemParts::UnlockBonusLevel(view->_level);
                view->SetActive(false, true);
                view->UpdateStars(true);
            }
            view->StartLevel();
        },
        [current] { current(); });
}

}  // namespace Qor
