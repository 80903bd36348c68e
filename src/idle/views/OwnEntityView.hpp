#pragma once

#include "ui/views/StavoView.hpp"

namespace corvane {

// A view that makes the Game entity it links to and takes it along when its object goes: the idle world's
// surface and camera, the buttons and props that carry their listeners on an entity of their own.
class OwnEntityView : public StavoView {
public:
    OwnEntityView() = default;
    OwnEntityView(const OwnEntityView& other) : StavoView(other) {}

protected:
    // A new Game entity of the shared contexts, linked to this view (through Link, so an override runs).
    GameEntity& LinkToNewEntity();
    // Unlinks and destroys the entity it made, when it still lives.
    void OnDestroy() override;
};

}  // namespace corvane
