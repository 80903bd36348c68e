/*
 * Runs a single bonus level item from setup to start. Setup binds the item to a level and
 * SetActive then reads from LevelService whether that level is unlocked; both end in UpdateStars,
 * which draws the open or locked look and starts the blink. A click on an open item starts the
 * level, while a click on a locked but unlockable one goes through a rewarded video, whose answer
 * unlocks, redraws and starts.
 */
#include "puzzle/selector/LevelBonusItemView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "puzzle/selector/LevelItemParts.hpp"
#include "puzzle/selector/LevelSelectorActions.hpp"
#include "puzzle/selector/SelectorRewardedVideo.hpp"
#include "services/config/IQorConfig.hpp"
#include "ui/label/UiLabel.hpp"

namespace Qor {

using corvane::LevelService;

// Looks the parts up by path; a missing part stays null and the code that uses it skips it.
// Without an "Anim" child the blink scales the item's own root.
void LevelBonusItemView::Awake() {
    engine::Transform& root = transform();
    _animParent = root.Find("Anim");
    if (_animParent == nullptr) _animParent = &root;
    _activeParent = LevelItemParts::PartObject(root, "Anim/Bonus/Active");
    _inactiveParent = LevelItemParts::PartObject(root, "Anim/Bonus/Inactive");
    _preview = LevelItemParts::Part<engine::Image>(root, "Anim/Bonus/Active/Preview");
    _activeLevelText = LevelItemParts::Part<corvane::UiLabel>(root, "Anim/Bonus/Active/Title");
    _lockIcon = LevelItemParts::PartObject(root, "Anim/Bonus/Inactive/Lock");
    _watchButton = LevelItemParts::PartObject(root, "Anim/Bonus/Inactive/Watch");
    _unlockText = LevelItemParts::PartObject(root, "Anim/Bonus/Inactive/UnlockText");
    _starLabel = LevelItemParts::Part<corvane::UiLabel>(root, "Anim/Bonus/Inactive/StarLabel");
    _stars.clear();
    for (const char* path : {"Anim/Stars/Star0", "Anim/Stars/Star1", "Anim/Stars/Star2"})
        if (auto* star = LevelItemParts::Part<engine::Image>(root, path)) _stars.push_back(star);
}

void LevelBonusItemView::OnDisable() { _blinkAnimation.Kill(); }

// Draws with the unlock state of the last SetActive, so SetActive has to follow for the state of
// the new level.
void LevelBonusItemView::Setup(int level) {
    _level = level;
    _videoPending = false;
    levelType = LevelService::BonusType;
    const corvane::IQorConfig& config = *corvane::Contexts::sharedInstance().config->qor();
    const std::vector<engine::Color>& colors = config.OccupationColors();
    // The last colour of the list is the one for bonus levels; an empty list leaves the previous
    // colour.
    if (!colors.empty()) _color = colors.back();
    if (_activeLevelText != nullptr) _activeLevelText->Color(_color);
    if (_preview != nullptr) _preview->SetSprite(LevelItemParts::Wrapped(config.BonusLevelPreviewTextures(), level));
    UpdateStars();
}

void LevelBonusItemView::SetActive() {
    _isActive = LevelService::HasUnlockedBonusLevel(_level);
    LevelItemParts::Show(_activeParent, _isActive);
    LevelItemParts::Show(_inactiveParent, !_isActive);
    UpdateStars();
}

void LevelBonusItemView::UpdateStars() {
    if (_isActive) {
        LevelItemParts::ShowStars(_stars, LevelService::GetStarsForBonusLevel(_level), true, _activeStar,
                                  _inactiveStar);
    } else {
        LevelItemParts::ShowLocked({_lockIcon, _watchButton, _unlockText, _starLabel},
                                   &corvane::Contexts::sharedInstance(), _level);
        LevelItemParts::ShowStars(_stars, 0, false, _activeStar, _inactiveStar);
    }
    // This test stands outside both branches, so an unlocked item blinks too. For bonus level 2
    // the limit is 7 * 2 + 7 = 21.
    if (LevelService::HighestLevel() >= LevelItemParts::UnlockableFrom(_level)) StartBlink();
}

void LevelBonusItemView::StartBlink() {
    // Setup and SetActive both get here, and without the kill two endless tweens would scale the
    // same transform.
    _blinkAnimation.Kill();
    _blinkAnimation = LevelItemParts::Blink(*_animParent, BlinkHigh, 1.0f, BlinkHalf, this);
}

void LevelBonusItemView::StartLevel() {
    LevelSelectorActions::Start(corvane::Contexts::sharedInstance(), _level, true);
}

void LevelBonusItemView::OnPointerClick(engine::PointerEventData&) {
    if (_videoPending) return;
    if (_isActive) {
        StartLevel();
        return;
    }
    if (LevelService::HighestLevel() < LevelItemParts::UnlockableFrom(_level)) return;
    // Further clicks are ignored until an answer or a new Setup clears the flag.
    _videoPending = true;
    const int level = _level;
    engine::ObjectRef<LevelBonusItemView> self(this);
    // An answer for an item that is gone, was set up for another level or is no longer shown grants nothing.
    const auto current = [self, level]() -> LevelBonusItemView* {
        LevelBonusItemView* view = self.get();
        if (view == nullptr || view->_level != level) return nullptr;
        // Cleared before the visibility test, so an item that was hidden during the video can be
        // clicked again later.
        view->_videoPending = false;
        return view->isActiveAndEnabled() ? view : nullptr;
    };
    SelectorRewardedVideo::Show(
        corvane::AdCallParameters("", "unlock_bonus"),
        [current](bool success) {
            LevelBonusItemView* view = current();
            if (view == nullptr || !success) return;
            // The unlock has to come first, because SetActive reads the new state back from
            // LevelService.
            LevelItemParts::UnlockBonusLevel(view->_level);
            view->SetActive();
            view->StartLevel();
        },
        [current] { current(); });
}

}  // namespace Qor
