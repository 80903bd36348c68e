/*
 * Supplies texts for the challenge screens by passing keys to the app's localization, and formats
 * times without it.
 */
#include "puzzle/challenges/ChallengeTexts.hpp"

#include <cstdio>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

namespace {

// Null while the app context holds no localization; both callers then fall back to the key.
const Localization* Texts(Contexts& contexts) {
    AppContext& app = *contexts.app;
    return app.hasLocalization() ? app.localization().value.get() : nullptr;
}

}  // namespace

std::string ChallengeTexts::Item(Contexts& contexts, std::string_view key) {
    const Localization* texts = Texts(contexts);
    return texts != nullptr ? texts->Item(key) : std::string(key);
}

std::string ChallengeTexts::Format(Contexts& contexts, std::string_view key,
                                   std::initializer_list<std::pair<std::string_view, std::string_view>> arguments) {
    const Localization* texts = Texts(contexts);
    return texts != nullptr ? texts->Format(key, arguments) : std::string(key);
}

std::string ChallengeTexts::MinutesSeconds(int seconds) {
    // Negative times show as "00:00". Minutes do not roll over into hours: 75 gives "01:15", 3600
    // gives "60:00" and 6000 gives "100:00", which the buffer has room for.
    if (seconds < 0) seconds = 0;
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace corvane
