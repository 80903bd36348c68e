/*
 * Requests the palette by creating one entity that refers to the catalogue's palette asset when
 * the systems initialise; the feature consists of just that system.
 */
#include "puzzle/challenges/ColorSelectorFeature.hpp"

#include <memory>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/assets/Assets.hpp"

namespace corvane {

void InitColorSelector::Initialize() {
    _contexts.game->CreateEntity()->AddAssetReference(&Assets::CatalogCollection()->ColorSelector.ColorSelectorRef,
                                                      false);
}

ColorSelectorFeature::ColorSelectorFeature(Contexts& contexts) { Add(std::make_shared<InitColorSelector>(contexts)); }

}  // namespace corvane
