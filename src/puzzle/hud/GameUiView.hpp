#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "events/app/IAnyModalStackListener.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnySkinSelectedListener.hpp"
#include "events/gamestate/IQorAnySpreadListener.hpp"
#include "ui/gameui/DefaultGameUiView.hpp"

namespace engine {
class Image;
}

namespace corvane {
class AppEntity;
class GameStateEntity;
class UiButtonBase;
class UiImageButton;
}  // namespace corvane

namespace Qor {

class StarBarView;

// The puzzle's heads-up display around the board: the level-selector, skin, idle-world and challenge buttons
// slide out sideways while the board spreads and come back at the next level; their plates are opaque or
// invisible as the environment skin asks; the whole HUD hides while a screen is open. It also links the star
// bar it holds to a Game entity of its own.
class GameUiView : public engine::Cloneable<GameUiView, corvane::DefaultGameUiView>,
                   public corvane::IAnyModalStackListener,
                   public corvane::IQorAnySpreadListener,
                   public corvane::IAnyCurrentLevelListener,
                   public corvane::IAnySkinSelectedListener {
public:
    GameUiView() = default;
    GameUiView(const GameUiView& other);
    ~GameUiView() override;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Unlink() override;
    void OnDestroyed(corvane::GameEntity& entity) override;

    void OnAnyModalStack(corvane::AppEntity& entity, const corvane::ModalCategory& category,
                         const std::shared_ptr<std::vector<corvane::GameEntity*>>& value) override;
    void OnQorAnySpread(corvane::GameStateEntity& entity) override;
    void OnAnyCurrentLevel(corvane::GameEntity& entity, int32_t value) override;
    void OnAnySkinSelected(corvane::GameEntity& entity, const std::string& type, const std::string& id,
                           const std::string& method) override;

    corvane::UiImageButton* SelectorButton = nullptr;
    corvane::UiImageButton* IdleButton = nullptr;
    corvane::UiImageButton* SkinButton = nullptr;
    corvane::UiImageButton* ChallengeButton = nullptr;
    std::vector<engine::Image*> ButtonBackgrounds;
    // The star bar shown after a round (optional).
    StarBarView* StarBar = nullptr;

    bool buttonsOut() const { return _buttonsOut; }
    static constexpr float OutDistance = 300.0f;
    static constexpr float SlideDuration = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResolveParts();
    void OnSelectorClicked(corvane::UiButtonBase& button);
    void SetBackground(bool opaque);
    // The buttons' world x moves by `direction` times the out distance (+1 out, -1 back).
    void Slide(float direction);
    void ReleaseListeners();

    corvane::AppEntity* _appListener = nullptr;
    corvane::GameStateEntity* _gameStateListener = nullptr;
    corvane::GameEntity* _gameListener = nullptr;
    corvane::GameEntity* _starBarEntity = nullptr;
    bool _buttonsOut = false;
    float _outDistance = OutDistance;
    bool _selectorListening = false;

    struct PartPaths {
        std::optional<std::vector<int>> Selector, Idle, Skin, Challenge, StarBar;
        std::vector<std::optional<std::vector<int>>> Backgrounds;
    };
    std::optional<PartPaths> _paths;
};

}  // namespace Qor
