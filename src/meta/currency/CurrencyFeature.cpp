/*
 * Registers the currency systems, with the migration of stored data added ahead of the two that
 * work on the contexts.
 */
#include "meta/currency/CurrencyFeature.hpp"

#include <memory>

#include "meta/currency/CurrencySystems.hpp"
#include "meta/currency/CurrencyUserDataMigrationSystem.hpp"

namespace corvane {

CurrencyFeature::CurrencyFeature(Contexts& contexts) {
    Add(std::make_shared<CurrencyUserDataMigrationSystem>());
    Add(std::make_shared<InitializeFlyingCurrencySystem>(contexts));
    Add(std::make_shared<CollectCurrencySystem>(contexts));
}

}  // namespace corvane
