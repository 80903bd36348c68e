#pragma once

#include <string>
#include <string_view>

namespace engine {

// Names of material properties turned into small integer ids once, so that per-frame lookups compare ints.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    static std::string IdToName(int id);  // empty when unknown

    // Ids of the properties the render walk reads.
    static int BaseColorId();  // "_BaseColor"
    static int ColorId();      // "_Color"
    static int BaseMapId();    // "_BaseMap"
    static int MainTexId();    // "_MainTex"
};

}  // namespace engine
