#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class GdprOptOutPopup;
class GdprPopup;
class PrivacyPolicyPopup;

// How the start-up privacy popups are answered when nobody is there to answer them: a run without a person
// (headless, the whole-game tests) accepts, the program in a window leaves them to the person. Only the
// popups of the start-up flow are answered; the opt-out popup opened later from the menus never is.
class AutomaticConsent {
public:
    enum class Answer {
        // Every switch on, then Start (Accept on the policy-agreement popup).
        Accept,
        // Start with advertising off, then Save on the opt-out popup that follows (Accept on the policy one).
        DeclineAds,
        // The popups stay open.
        None,
    };

    static Answer Mode();
    static void Mode(Answer answer);
    // "accept", "decline-ads", "none"; nothing for any other text.
    static std::optional<Answer> Parse(std::string_view text);
    static const char* Name(Answer answer);

    // Called once per popup of the start-up flow when it is fully shown and listening, with its asset name
    // (after the line "Corvane: privacy popup NAME shown").
    static void SetShownListener(std::function<void(const std::string&)> listener);

    // The start-up popups report here when they are listening; each answers as the mode says.
    static void OnShown(GdprPopup& popup);
    static void OnShown(GdprOptOutPopup& popup);
    static void OnShown(PrivacyPolicyPopup& popup);
    static void StaticReload();

private:
    static void Announce(const std::string& assetName);
};

}  // namespace corvane
