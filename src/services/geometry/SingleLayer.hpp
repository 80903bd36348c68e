#pragma once

namespace corvane {

// One engine layer, by index, as a serialised field holds it; its mask is that layer's bit.
class SingleLayer {
public:
    int LayerIndex() const { return _layerIndex; }
    // Only 0 to 31 are layers; other values are ignored.
    void LayerIndex(int index) {
        if (index >= 0 && index <= 31) _layerIndex = index;
    }
    int Mask() const { return static_cast<int>(1u << static_cast<unsigned>(_layerIndex)); }

private:
    int _layerIndex = 0;
};

}  // namespace corvane
