#include "engine/ui/FontAsset.hpp"

namespace engine {

const std::shared_ptr<FontAsset>& FontAsset::Default() {
    static const std::shared_ptr<FontAsset> font = std::make_shared<FontAsset>("Default");
    return font;
}

}  // namespace engine
