#pragma once

#include <utility>
#include <vector>

#include "app/systems/Feature.hpp"
#include "model/types/ModalCategory.hpp"
#include "ui/modal/TrackTopModalSystem.hpp"

namespace corvane {

class Contexts;

// The modal stacks of screens, popups and modal popups, their history, screen-view tracking and the modal
// service. The categories are the stacks, in the order in which the systems treat them. The screen views go
// to the analytics hub that `tracking` gives at each report (none without it).
class ModalFeature : public Feature {
    ECS_SYSTEM_NAME("ModalFeature")

public:
    // Screens, popups, modal popups.
    static std::vector<ModalCategory> DefaultCategories() {
        return {ModalCategory::Screen, ModalCategory::Popup, ModalCategory::ModalPopup};
    }

    explicit ModalFeature(Contexts& contexts, std::vector<ModalCategory> categories = DefaultCategories(),
                          TrackTopModalSystem::TrackingSource tracking = {});
    // The default stacks, with screen views reported to the analytics hub `tracking` gives.
    ModalFeature(Contexts& contexts, TrackTopModalSystem::TrackingSource tracking)
        : ModalFeature(contexts, DefaultCategories(), std::move(tracking)) {}
};

}  // namespace corvane
