/*
 * Matches the locale's region and sub-region against fixed code lists to tell which consent is
 * needed.
 */
#include "services/consent/GdprLocaleService.hpp"

#include <algorithm>
#include <string_view>

namespace corvane {

namespace {

template <std::size_t N>
bool Listed(const std::array<const char*, N>& codes, const std::optional<std::string>& code) {
    if (!code || code->empty()) return false;
    // Dereferencing gives a std::string, so this compares text and not pointers.
    return std::any_of(codes.begin(), codes.end(), [&](const char* listed) { return *code == listed; });
}

}  // namespace

bool GdprLocaleService::NeedsGdprConsent() const { return Listed(GdprCountryCodes, _localeService.Region()); }
bool GdprLocaleService::NeedsCcpaConsent() const { return Listed(_ccpaCountryCodes, _localeService.SubRegion()); }

}  // namespace corvane
