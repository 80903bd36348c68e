#pragma once

// A system that runs on the entities its collector gathered since its last run.
//
//   class ScoreSystem : public ecs::ReactiveSystem<GameStateEntity> {
//       ECS_SYSTEM_NAME("ScoreSystem")
//   public:
//       explicit ScoreSystem(GameStateContext& c) : ReactiveSystem(c, GameStateMatcher::Score().Added()) {}
//   protected:
//       bool Filter(GameStateEntity& e) override { return e.hasScore(); }
//       void Execute(std::vector<GameStateEntity*>& entities) override { ... }
//   };
//
// The collector is made when the system is constructed (pass triggers, or a ready collector), so changes
// before the first run are seen by it. Execute(): the gathered entities that pass Filter now are copied into a
// buffer (retained for the run), the collector is emptied, then Execute(entities) runs when any passed. The
// buffer is released and emptied afterwards, also when Execute throws. Every nesting level has its own buffer,
// so a system may be run again from inside its own Execute (the game switcher runs the whole app tree there).
//
// Declaring Execute(entities) in a derived class hides Execute() there: run systems through IExecuteSystem
// (as containers do), or write `using ecs::ReactiveSystem<E>::Execute;` in the derived class.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "ecs/Collector.hpp"
#include "ecs/Context.hpp"
#include "ecs/EcsException.hpp"
#include "ecs/ISystem.hpp"

namespace ecs {

template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    ~ReactiveSystem() override = default;

    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }

    void Execute() final {
        if (_collector->count() == 0) return;
        if (_depth == _buffers.size()) _buffers.emplace_back();
        std::vector<TEntity*>& buffer = _buffers[_depth];
        ++_depth;
        Run guard{*this, buffer};
        // The buffer is the owner of the references during the run: one buffer per nesting level.
        _collector->TakeCollectedEntities(buffer, &buffer, [this](TEntity& e) { return Filter(e); });
        if (!buffer.empty()) Execute(buffer);
    }

    Collector<TEntity>& collector() noexcept { return *_collector; }

protected:
    explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector) : _collector(std::move(collector)) {
        if (!_collector)
            throw EcsException("Cannot create a reactive system without a collector!",
                               "Pass the collector of its trigger.");
    }
    ReactiveSystem(Context<TEntity>& context, TriggerOnEvent trigger)
        : ReactiveSystem(context.CreateCollector(trigger)) {}
    ReactiveSystem(Context<TEntity>& context, std::initializer_list<TriggerOnEvent> triggers)
        : ReactiveSystem(context.CreateCollector(triggers)) {}

    virtual bool Filter(TEntity& entity) = 0;
    virtual void Execute(std::vector<TEntity*>& entities) = 0;

private:
    struct Run {
        ReactiveSystem& self;
        std::vector<TEntity*>& buffer;
        ~Run() {
            for (TEntity* e : buffer) e->Release(&buffer);
            buffer.clear();
            --self._depth;
        }
    };

    std::unique_ptr<Collector<TEntity>> _collector;
    std::deque<std::vector<TEntity*>> _buffers;  // element addresses stay put as it grows
    std::size_t _depth = 0;
};

}  // namespace ecs
