#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "tween/Tween.hpp"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace corvane {
class Contexts;
class UiLabel;
}  // namespace corvane

namespace Qor {

// What the level selector's items share: their parts found by path, the bonus levels' unlock rules, the
// star images and the locked bonus look.
class LevelItemParts {
public:
    // The highest level index from which a rewarded video may unlock bonus level `bonus`.
    static int UnlockableFrom(int bonus) { return 7 * bonus + 7; }
    // The star total that unlocks bonus level `bonus` by itself.
    static int StarsToUnlock(int bonus) { return 24 * bonus + 21; }

    template <class T>
    static T* Part(engine::Transform& root, const char* path) {
        engine::Transform* found = root.Find(path);
        return found != nullptr ? found->gameObject().template GetComponent<T>() : nullptr;
    }
    static engine::GameObject* PartObject(engine::Transform& root, const char* path);
    static void Show(engine::GameObject* object, bool shown);

    // The sprite of a list entry at an index taken modulo the list's length (made non-negative), without
    // owning it: the puzzle configuration keeps its sprites for as long as the game runs.
    static std::shared_ptr<engine::Sprite> Wrapped(const std::vector<engine::Sprite*>& sprites, int index);

    // Enabled star images show `stars` full stars; disabled ones keep their sprites.
    static void ShowStars(const std::vector<engine::Image*>& images, int stars, bool enabled,
                          const std::shared_ptr<engine::Sprite>& active,
                          const std::shared_ptr<engine::Sprite>& inactive);

    // A locked bonus level: its lock while the highest level is below the one that may unlock it, else the
    // watch button and the unlock text; the label shows the current stars over the total that unlocks it.
    // Returns whether a video may unlock it.
    struct LockedLook {
        engine::GameObject* lockIcon = nullptr;
        engine::GameObject* watchButton = nullptr;
        engine::GameObject* unlockText = nullptr;
        corvane::UiLabel* starLabel = nullptr;
    };
    static bool ShowLocked(const LockedLook& look, corvane::Contexts* contexts, int bonus);

    // An endless blink of `target`: scaled to `to`, then back to `back`, each over `half` seconds; it ends
    // with `owner`.
    static tween::Tween Blink(engine::Transform& target, float to, float back, float half, const engine::Object* owner);

    // A watched unlocking video: the bonus level (and every one below it) opens and the banner is reported.
    static void UnlockBonusLevel(int bonus);
};

}  // namespace Qor
