/*
 * Holds the drawing and unlocking steps that both selector item views call. The functions keep no
 * state of their own: the views pass in their parts, which may be null where a template lacks
 * them, and the level data comes from LevelService and the game context.
 */
#include "puzzle/selector/LevelItemParts.hpp"

#include <cstdio>

#include "analytics/tracking/QorTrackingExtension.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"

namespace Qor {

engine::GameObject* LevelItemParts::PartObject(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

// Calls SetActive only on a real change, so repeated refreshes cost nothing on objects already in
// the right state.
void LevelItemParts::Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

std::shared_ptr<engine::Sprite> LevelItemParts::Wrapped(const std::vector<engine::Sprite*>& sprites, int index) {
    if (sprites.empty()) return nullptr;
    const int count = static_cast<int>(sprites.size());
    // The remainder of a negative index is negative in C++, so the count is added and the
    // remainder taken again: with 5 sprites, index -1 gives -1, then 4, and index 7 gives 2. The
    // empty owner makes a pointer that never deletes the sprite.
    return std::shared_ptr<engine::Sprite>(std::shared_ptr<engine::Sprite>(),
                                           sprites[static_cast<std::size_t>(((index % count) + count) % count)]);
}

void LevelItemParts::ShowStars(const std::vector<engine::Image*>& images, int stars, bool enabled,
                               const std::shared_ptr<engine::Sprite>& active,
                               const std::shared_ptr<engine::Sprite>& inactive) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Image* star = images[i];
        // With 2 stars and three images, images 0 and 1 get the active sprite and image 2 the
        // inactive one.
        if (enabled) star->SetSprite(static_cast<int>(i) < stars ? active : inactive);
        star->SetEnabled(enabled);
    }
}

bool LevelItemParts::ShowLocked(const LockedLook& look, corvane::Contexts* contexts, int bonus) {
    const bool unlockable = corvane::LevelService::HighestLevel() >= UnlockableFrom(bonus);
    Show(look.lockIcon, !unlockable);
    Show(look.watchButton, unlockable);
    Show(look.unlockText, unlockable);
    // Without contexts, a star component or a label, the old text stays. For bonus level 1 with 30
    // stars the label reads "30/45", as 24 * 1 + 21 = 45.
    if (contexts != nullptr && contexts->game->hasQorCurrentStars() && look.starLabel != nullptr) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", contexts->game->qorCurrentStars().Value, StarsToUnlock(bonus));
        look.starLabel->SetText(text);
    }
    return unlockable;
}

tween::Tween LevelItemParts::Blink(engine::Transform& target, float to, float back, float half,
                                   const engine::Object* owner) {
    tween::Sequence blink = tween::Tweens::NewSequence();
    blink.Append(tween::DOScale(target, to, half));
    blink.Append(tween::DOScale(target, back, half));
    // A loop count of -1 repeats without end, so the link to the owner is what stops a blink
    // nobody kills.
    blink.SetLoops(-1);
    blink.SetLink(owner);
    return blink;
}

void LevelItemParts::UnlockBonusLevel(int bonus) {
    // The unlock does not depend on tracking; without a Tracking instance only the report is left
    // out.
    corvane::LevelService::UnlockBonusLevel(bonus);
    if (corvane::Tracking::Instance != nullptr)
        corvane::QorTrackingExtension::TrackBonusLevelUnlockBanner(*corvane::Tracking::Instance, bonus);
}

}  // namespace Qor
