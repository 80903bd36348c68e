#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "puzzle/skins/EnvironmentView.hpp"
#include "tween/Tween.hpp"

namespace engine {
class Transform;
}

namespace Qor {

// Trees that sway for ever, each at its own pace. The trees are the children of the child "Trees".
class CampingEnvironmentView : public engine::Cloneable<CampingEnvironmentView, EnvironmentView> {
public:
    void Awake() override;
    void AnimateEnvironment() override;
    void DestroyEnvironment() override;
    void OnDestroy() override { DestroyEnvironment(); }

    std::vector<engine::Transform*> Trees;

private:
    std::vector<tween::Tween> _treeTweens;
};

}  // namespace Qor
