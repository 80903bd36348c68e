#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class IBackendUserData;

// Brings the coin balance of earlier versions into the user data when the game's features initialise: the
// old single-currency keys are renamed to the soft currency's, both keys move into the user data (never
// over a value it already holds), the balance defaults to 0, the wallet is loaded again and both keys are
// marked important.
class CurrencyUserDataMigrationSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("CurrencyUserDataMigrationSystem")

public:
    static constexpr const char* CurrencyKey = "Game.Currency.GC";
    static constexpr const char* CurrencySpentKey = "Game.CurrencySpent.GC";

    void Initialize() override;
    static void MarkImportantValues(IBackendUserData& userData);
};

}  // namespace corvane
