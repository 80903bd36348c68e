#pragma once

#include "ui/views/StavoView.hpp"

namespace corvane {

// The view of a root canvas asset: its three layers (full-screen background, safe content, full-screen
// foreground). The canvas systems publish each layer as the view of a canvas entity.
class SafeCanvasView : public engine::Cloneable<SafeCanvasView, StavoView> {
public:
    StavoView* UnsafeBackground = nullptr;
    StavoView* Content = nullptr;
    StavoView* UnsafeForeground = nullptr;

    SafeCanvasView() = default;
    // A copy finds its layers again among its own children, by the names of the template's layers.
    SafeCanvasView(const SafeCanvasView& other);

protected:
    void Awake() override;

private:
    std::string _backgroundName, _contentName, _foregroundName;
};

}  // namespace corvane
