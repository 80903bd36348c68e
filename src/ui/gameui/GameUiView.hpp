#pragma once

#include <memory>

#include "events/game/IAnyGameUiBlockersListener.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {

// A view of the in-game interface: active exactly while GameUiBlockers is empty.
class GameUiView : public engine::Cloneable<GameUiView, StavoView>, public IAnyGameUiBlockersListener {
public:
    GameUiView() = default;
    GameUiView(const GameUiView& other) : Cloneable(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnAnyGameUiBlockers(GameEntity& entity, const std::shared_ptr<ObjectSet>& value) override;
    virtual bool IsVisible() const;
    virtual void UpdateVisible();

protected:
    // Ends the blocker registrations while the entity is still linked (before an unlink forgets it, or when
    // the object goes), so a freed view is never called.
    virtual void RemoveBlockerListeners();
    void OnDestroy() override;
};

}  // namespace corvane
