#pragma once

#include <array>

#include "services/locale/ILocaleService.hpp"

namespace corvane {

// Which privacy regime applies: GDPR for a region in the European list, CCPA for a United States sub-region.
// Codes compare exactly (case-sensitive); a null or empty code matches nothing.
class GdprLocaleService {
public:
    static constexpr std::array<const char*, 31> GdprCountryCodes = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI"};

    explicit GdprLocaleService(const ILocaleService& localeService) : _localeService(localeService) {}

    bool NeedsGdprConsent() const;
    bool NeedsCcpaConsent() const;

private:
    static constexpr std::array<const char*, 2> _ccpaCountryCodes = {"US", "USCA"};
    const ILocaleService& _localeService;
};

}  // namespace corvane
