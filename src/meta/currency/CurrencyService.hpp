#pragma once

#include <string>
#include <vector>

namespace corvane {

// The game's one soft currency, coins. Every caller passes GoldCurrencyId; the wallet takes its list of ids
// from the application configuration, so nothing reads AllCurrencyIds.
class CurrencyService {
public:
    static constexpr const char* GoldCurrencyId = "GC";
    static inline const std::vector<std::string> AllCurrencyIds{GoldCurrencyId};
};

}  // namespace corvane
