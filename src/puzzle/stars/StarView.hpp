#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "tween/Tween.hpp"

namespace engine {
class GameObject;
}

namespace Qor {

// One star of the star bar: `FullStar`, the lit star, shows while the star is reached and pops when it lights.
class StarView : public engine::Cloneable<StarView, engine::Behaviour> {
public:
    StarView() = default;
    StarView(const StarView& other);
    ~StarView() override;

    void SetReached(bool reached);
    bool IsReached() const { return _isReached; }

    engine::GameObject* FullStar = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResolveParts();

    bool _isReached = false;
    tween::Tween _sequence;
    std::optional<std::vector<int>> _fullStarPath;
};

}  // namespace Qor
