#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ecs/EntityHandle.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "events/app/IAnyModalStackListener.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnySkinSelectedListener.hpp"
#include "events/game/IQorAnyPlayerMovesListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace corvane {
class AppEntity;
}

namespace Qor {

class PlaceableSkinData;

// The row of remaining moves on the game canvas: one icon per block the player may still drop, drawn in the
// selected block skin. The first moves value of each normal or bonus level builds the row; later values
// shrink the icons of the spent moves. Challenge levels show no row. The row hides while a screen is open.
class TryGridView : public engine::Cloneable<TryGridView, corvane::StavoView>,
                    public corvane::IQorAnyPlayerMovesListener,
                    public corvane::IAnySkinSelectedListener,
                    public corvane::IAnyModalStackListener,
                    public corvane::IAnyCurrentLevelListener {
public:
    TryGridView() = default;
    TryGridView(const TryGridView& other);
    ~TryGridView() override;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Unlink() override;

    void OnQorAnyPlayerMoves(corvane::GameEntity& entity, int32_t value) override;
    void OnAnySkinSelected(corvane::GameEntity& entity, const std::string& type, const std::string& id,
                           const std::string& method) override;
    void OnAnyModalStack(corvane::AppEntity& entity, const corvane::ModalCategory& category,
                         const std::shared_ptr<std::vector<corvane::GameEntity*>>& value) override;
    void OnAnyCurrentLevel(corvane::GameEntity& entity, int32_t value) override;

    // Colours the background plate: opaque white when enabled, fully transparent otherwise.
    void SetBackground(bool enabled);

    // The icons of the row, in order (spent ones stay, shrunk).
    const std::vector<engine::GameObject*>& tries() const { return _tries; }
    bool isNewLevel() const { return _newLevel; }
    bool isChallenge() const { return _isChallenge; }

    // The template of one move icon (an object with an image).
    engine::GameObject* TryTemplate = nullptr;
    // The icons' parent.
    engine::Transform* Grid = nullptr;
    // The hint shown on the level whose title reads 22 while two moves are left.
    engine::GameObject* Text = nullptr;
    // Stretched along x by the number of moves.
    engine::Transform* GridBackground = nullptr;
    engine::Image* BackgroundImage = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResolveParts();
    void RemoveListeners();
    void BuildRow(int moves);
    void DestroyIcons();
    void KillSequences();
    static void Paint(engine::GameObject& icon, engine::Color color, const std::shared_ptr<engine::Sprite>& sprite);
    // The icon colour and sprite of a block skin.
    static engine::Color IconColor(const PlaceableSkinData* skin);
    static std::shared_ptr<engine::Sprite> IconSprite(const PlaceableSkinData* skin);

    tween::Sequence _sequence;
    tween::Sequence _sequence2;
    bool _newLevel = true;
    bool _isChallenge = false;
    // Set while the row's tweens are being ended on purpose: the hint's follow-up pulse must not start then.
    bool _killing = false;
    std::vector<engine::GameObject*> _tries;

    // The entity whose listeners this view holds (its linked entity when the listeners were added).
    ecs::EntityHandle<corvane::GameEntity> _listening;
    corvane::AppEntity* _appListener = nullptr;
    corvane::GameEntity* _gameListener = nullptr;

    struct PartPaths {
        std::optional<std::vector<int>> TryTemplate, Grid, Text, GridBackground, BackgroundImage;
    };
    std::optional<PartPaths> _paths;
};

}  // namespace Qor
