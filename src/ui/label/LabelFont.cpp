/*
 * Turns a localisation service that does not exist yet into an empty language, sparing callers the
 * null check.
 */
#include "ui/label/LabelFont.hpp"

#include "app/CorvaneService.hpp"
#include "ui/localization/LocalizationService.hpp"

namespace corvane {

std::string_view LabelFont::CurrentLanguage() {
    const LocalizationService* service = CorvaneService::Instance().Localization();
    return service != nullptr ? std::string_view(service->Language()) : std::string_view();
}

}  // namespace corvane
