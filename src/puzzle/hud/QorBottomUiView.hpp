#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "events/game/IAnySkinSelectedListener.hpp"
#include "events/gamestate/IQorAnySpreadListener.hpp"
#include "ui/bottombar/BottomUiView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Transform;
}

namespace corvane {

class GameStateEntity;

// The puzzle's bottom bar: the framework's bar, hidden too while the board spreads, whose look switches with
// the environment skin (the ImagesShowOnOpaque objects show for opaque plates, the ImagesHideOnOpaque ones
// otherwise).
class QorBottomUiView : public engine::Cloneable<QorBottomUiView, BottomUiView>,
                        public IQorAnySpreadListener,
                        public IAnySkinSelectedListener {
public:
    QorBottomUiView() = default;
    QorBottomUiView(const QorBottomUiView& other)
        : Cloneable(other),
          ImagesShowOnOpaque(other.ImagesShowOnOpaque),
          ImagesHideOnOpaque(other.ImagesHideOnOpaque) {}

    std::vector<WidgetRef<engine::Transform>> ImagesShowOnOpaque;
    std::vector<WidgetRef<engine::Transform>> ImagesHideOnOpaque;

    bool IsVisible() const override;
    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnQorAnySpread(GameStateEntity& entity) override;
    void OnAnySkinSelected(GameEntity& entity, const std::string& type, const std::string& id,
                           const std::string& method) override;

protected:
    void RemoveBlockerListeners() override;
    void OnDestroy() override;

private:
    void SetBackground(bool opaque);
    void ReleaseListeners();

    GameStateEntity* _stateListener = nullptr;
    GameEntity* _gameListener = nullptr;
};

}  // namespace corvane
