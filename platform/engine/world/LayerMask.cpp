/*
 * Keeps one table of 32 layer names, built on first use, and searches it to turn names into layer
 * numbers and bit masks. SetLayerName and Reset change that same table, so masks built earlier
 * keep their bits while later lookups see the new names.
 */
#include "engine/world/LayerMask.hpp"

#include <array>
#include <stdexcept>

#include "engine/StaticReset.hpp"

namespace engine {
namespace {

std::array<std::string, 32> defaults() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table = [] {
        StaticReset::Register("engine.LayerMask", [] { LayerMask::Reset(); });
        return defaults();
    }();
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 by default.
    if (name.empty()) return -1;
    auto& table = names();
    for (int i = 0; i < 32; ++i)
        if (table[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view n : layerNames) {
        int layer = NameToLayer(n);
        // Unknown names add no bit: {"Water", "Nope"} gives 1 << 4, which is 16.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("LayerMask::SetLayerName: layer outside 0..31");
    names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::Reset() { names() = defaults(); }

}  // namespace engine
