#pragma once

#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"

namespace Qor {

// Whether no screen (main menu, level selector) is open: the board's surroundings show only then.
class ScreenStack {
public:
    static bool IsEmpty(corvane::AppContext& app) {
        corvane::AppEntity* screens = app.GetEntityWithModalStack(corvane::ModalCategory::Screen);
        return screens == nullptr || !screens->modalStack().Value || screens->modalStack().Value->empty();
    }
};

}  // namespace Qor
