#pragma once

#include <memory>

#include "events/game/IAnyDefaultGameUiBlockersListener.hpp"
#include "ui/gameui/GameUiView.hpp"

namespace corvane {

// A view of the default in-game interface: active exactly while both GameUiBlockers and
// DefaultGameUiBlockers are empty.
class DefaultGameUiView : public engine::Cloneable<DefaultGameUiView, GameUiView>,
                          public IAnyDefaultGameUiBlockersListener {
public:
    DefaultGameUiView() = default;
    DefaultGameUiView(const DefaultGameUiView& other) : Cloneable(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyDefaultGameUiBlockers(GameEntity& entity, const std::shared_ptr<ObjectSet>& value) override;
    bool IsVisible() const override;

protected:
    void RemoveBlockerListeners() override;
};

}  // namespace corvane
