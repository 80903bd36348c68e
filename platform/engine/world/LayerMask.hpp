#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layers 0..31 with names; a mask is a bit set of layers. Built-in names: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; others can be named by the game (SetLayerName).
struct LayerMask {
    int value = -1;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}          // NOLINT: implicit like an int mask
    constexpr operator int() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0; }

    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // empty when unnamed or outside 0..31
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);  // std::out_of_range outside 0..31
    static void Reset();

    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
};

}  // namespace engine
