#pragma once

namespace engine {
class GameObject;
}

namespace corvane {

// The privacy popups as the program ships them, built in code under their catalog names: the consent popup,
// the opt-out popup (the privacy settings), the details and the two partner lists, both looks of the
// policy-agreement popup, the closed-region popup and the popups of the data requests. Widgets are named after the view fields that hold them
// (`AgeButton`, `StartButton`, ...), which is how scripted presses find them.
class ConsentPrefabs {
public:
    // Registers every popup under its asset name, unless a builder of that name is already there.
    static void RegisterPrefabs();

    static void BuildGdprPopup(engine::GameObject& root);
    static void BuildGdprOptOutPopup(engine::GameObject& root);
    static void BuildGdprDetailsPopup(engine::GameObject& root);
    static void BuildPartnersPopup(engine::GameObject& root, bool advertising);
    static void BuildPolicyAgreementPopup(engine::GameObject& root, bool android);
    static void BuildBlockedRegionPopup(engine::GameObject& root);
    // The data requests of the privacy settings: access and deletion (the same form), the deletion's
    // confirmation and the failure popup.
    static void BuildDataRequestPopup(engine::GameObject& root, bool deletion);
    static void BuildDeleteSuccessPopup(engine::GameObject& root);
    static void BuildFailPopup(engine::GameObject& root);

    // The partners the shipped lists name.
    static const char* AdvertisingPartners();
    static const char* AnalyticsPartners();
};

}  // namespace corvane
