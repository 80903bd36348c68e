/*
 * Places the coin-drawing system by type: the first template argument names the feature that
 * receives it, the other two the neighbours it goes between.
 */
#include "level/currency/LevelCurrencyFeature.hpp"

#include <memory>

#include "level/InitializeLevelProviderSystem.hpp"
#include "level/LevelFeature.hpp"
#include "level/currency/LevelCompleteCurrencySystem.hpp"
#include "level/hint/LevelHintFeature.hpp"

namespace corvane {

LevelCurrencyFeature::LevelCurrencyFeature(Contexts& contexts) {
    Insert<LevelFeature, InitializeLevelProviderSystem, LevelHintFeature>(
        std::make_shared<LevelCompleteCurrencySystem>(contexts));
}

}  // namespace corvane
