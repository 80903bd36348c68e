#pragma once

#include <vector>

#include "app/systems/Feature.hpp"
#include "model/types/ModalCategory.hpp"

namespace corvane {

class Contexts;

// The modal stacks of screens, popups and modal popups, their history, screen-view tracking and the modal
// service. The categories are the stacks, in the order in which the systems treat them.
class ModalFeature : public Feature {
    ECS_SYSTEM_NAME("ModalFeature")

public:
    explicit ModalFeature(Contexts& contexts, std::vector<ModalCategory> categories = {
                                                  ModalCategory::Screen, ModalCategory::Popup,
                                                  ModalCategory::ModalPopup});
};

}  // namespace corvane
