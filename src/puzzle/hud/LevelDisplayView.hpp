#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "events/app/IAnyModalStackListener.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnyLevelTypeListener.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {
class AppEntity;
class UiLabel;
}  // namespace corvane

namespace Qor {

// The level title of the game's interface ("Level 5", "Bonus 2"). It makes and links its own entity when it
// wakes, follows the current level and its type, and hides while a screen is open.
class LevelDisplayView : public engine::Cloneable<LevelDisplayView, corvane::StavoView>,
                         public corvane::IAnyModalStackListener,
                         public corvane::IAnyCurrentLevelListener,
                         public corvane::IAnyLevelTypeListener {
public:
    LevelDisplayView() = default;
    LevelDisplayView(const LevelDisplayView& other);
    ~LevelDisplayView() override;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Unlink() override;

    void OnAnyModalStack(corvane::AppEntity& entity, const corvane::ModalCategory& category,
                         const std::shared_ptr<std::vector<corvane::GameEntity*>>& value) override;
    void OnAnyCurrentLevel(corvane::GameEntity& entity, int32_t value) override;
    void OnAnyLevelType(corvane::GameEntity& entity, const std::string& value) override;

    corvane::UiLabel* Label = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ResolveParts();
    void RemoveListeners();
    void ShowLevel(int level);

    corvane::GameEntity* _gameListener = nullptr;
    corvane::AppEntity* _appListener = nullptr;
    std::optional<std::vector<int>> _labelPath;
};

}  // namespace Qor
