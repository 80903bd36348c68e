#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "events/game/IQorAnyRequiredCoverageForStarsListener.hpp"

namespace corvane {
class Contexts;
class GameEntity;
}  // namespace corvane

namespace Qor {

// A placeholder for a coverage display: it holds a Game entity of its own while it lives and shows nothing.
class CoverageView : public engine::Cloneable<CoverageView, engine::Behaviour>,
                     public corvane::IQorAnyRequiredCoverageForStarsListener {
public:
    CoverageView() = default;
    CoverageView(const CoverageView& other) : Cloneable(other) {}
    ~CoverageView() override;

    void OnQorAnyRequiredCoverageForStars(corvane::GameEntity& entity, const std::vector<int>& value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    corvane::Contexts* _contexts = nullptr;
    corvane::GameEntity* _gameListener = nullptr;
};

}  // namespace Qor
