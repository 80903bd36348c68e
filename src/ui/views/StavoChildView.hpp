#pragma once

#include <string>

#include "ecs/EntityHandle.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "ui/views/IView.hpp"

namespace engine {
class Transform;
}

namespace corvane {

// A sub-view on a child object of a view: it follows its parent view's link and keeps no listeners of its own.
class StavoChildView : public engine::Cloneable<StavoChildView, engine::Behaviour>, public IView {
public:
    StavoChildView() = default;
    StavoChildView(const StavoChildView& other) : Cloneable(other), AutoCollect(other.AutoCollect) {}

    bool AutoCollect = true;

    const std::string& name() const override;
    void name(std::string value) override;
    engine::GameObject& gameObject() const override;
    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;

    GameEntity* LinkedEntity() const;
    // The object's transform, fetched once.
    engine::Transform& transform();

protected:
    Contexts* _contexts = nullptr;
    ecs::EntityHandle<GameEntity> _linkedEntity;

private:
    engine::Transform* _transform = nullptr;
};

}  // namespace corvane
