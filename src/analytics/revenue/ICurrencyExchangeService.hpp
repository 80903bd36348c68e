#pragma once

namespace corvane {

// Converts a price in the store's currency to US dollars; 0 or less when it cannot.
class ICurrencyExchangeService {
public:
    virtual ~ICurrencyExchangeService() = default;
    virtual double ConvertToUsd(double amount) = 0;
};

}  // namespace corvane
