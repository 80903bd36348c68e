#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace corvane {

class UiButton;

// The building blocks of the ads area's popups, and their registration under their asset names.
class AdsPrefabs {
public:
    // Registers the no-ads-available popup and the web-view popup (once).
    static void Register();

    // A full-screen popup root with its fade and the dimmed backdrop; returns the centred panel.
    static engine::GameObject& PopupRoot(engine::GameObject& root, float width, float height);
    // A child rectangle anchored to its parent by fractions, with margins in canvas units.
    static engine::GameObject& Child(engine::GameObject& parent, const char* name, float minX, float minY, float maxX,
                                     float maxY);
    // A text showing fixed content (not a text-table key).
    static void Label(engine::GameObject& parent, const char* name, std::string_view text, float size, float minY,
                      float maxY);
    static UiButton& Button(engine::GameObject& parent, const char* name, std::string_view text, float minX, float minY,
                            float maxX, float maxY);
};

}  // namespace corvane
