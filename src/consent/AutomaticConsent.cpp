/*
 * Answers the start-up privacy popups according to one process-wide mode, which accepts by
 * default. Each OnShown overload first announces its popup to the console and the listener, then
 * reads the mode, sets the switches and calls the popup's own closing method, so an automatic
 * answer runs through the popup's code.
 */
#include "consent/AutomaticConsent.hpp"

#include "consent/GdprOptOutPopup.hpp"
#include "consent/GdprPopup.hpp"
#include "consent/PrivacyPolicyPopup.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"

namespace corvane {

namespace {

struct State {
    AutomaticConsent::Answer mode = AutomaticConsent::Answer::Accept;
    std::function<void(const std::string&)> shown;
};

State& Current() {
    static State state;
    return state;
}

void RegisterReset() {
    // Called from the setters alone: until one of them has run, the state still holds the defaults
    // that a reset would restore.
    engine::StaticReset::Register("AutomaticConsent", [] { AutomaticConsent::StaticReload(); });
}

void SetSwitch(engine::GameObject& root, const WidgetRef<UiSwitch>& reference, bool on) {
    // A reference that resolves to no switch under this root is passed over silently.
    if (UiSwitch* s = reference.Get(root)) s->SetIsToggled(on, false);
}

}  // namespace

AutomaticConsent::Answer AutomaticConsent::Mode() { return Current().mode; }

void AutomaticConsent::Mode(Answer answer) {
    RegisterReset();
    Current().mode = answer;
}

std::optional<AutomaticConsent::Answer> AutomaticConsent::Parse(std::string_view text) {
    // The match is exact, including case: "Accept" gives nullopt. The text "none" gives a real
    // answer, so callers can tell it from unknown text.
    if (text == "accept") return Answer::Accept;
    if (text == "decline-ads") return Answer::DeclineAds;
    if (text == "none") return Answer::None;
    return std::nullopt;
}

const char* AutomaticConsent::Name(Answer answer) {
    switch (answer) {
    case Answer::Accept: return "accept";
    case Answer::DeclineAds: return "decline-ads";
    case Answer::None: return "none";
    }
    // Only a value outside the enumeration gets here, for instance one made by a cast.
    return "none";
}

void AutomaticConsent::SetShownListener(std::function<void(const std::string&)> listener) {
    RegisterReset();
    Current().shown = std::move(listener);
}

void AutomaticConsent::StaticReload() {
    Current().mode = Answer::Accept;
    Current().shown = nullptr;
}

void AutomaticConsent::Announce(const std::string& assetName) {
    engine::Console::Log("Corvane: privacy popup " + assetName + " shown");
    // A copy: the listener may replace itself.
    const auto listener = Current().shown;
    if (listener) listener(assetName);
}

void AutomaticConsent::OnShown(GdprPopup& popup) {
    Announce(GdprPopup::PrefabName);
    // Read after the announcement, so a listener that changes the mode decides the answer to this
    // very popup.
    const Answer mode = Mode();
    if (mode == Answer::None) return;
    engine::GameObject& root = popup.gameObject();
    // With DeclineAds this switch goes off while age and terms below still go on. The switches
    // must be set before StartGame is called.
    SetSwitch(root, popup.AdvertisingSwitch, mode == Answer::Accept);
    SetSwitch(root, popup.AgeSwitch, true);
    SetSwitch(root, popup.TosSwitch, true);
    popup.StartGame();
}

void AutomaticConsent::OnShown(GdprOptOutPopup& popup) {
    Announce(GdprOptOutPopup::PrefabName);
    const Answer mode = Mode();
    if (mode == Answer::None) return;
    // DeclineAds leaves the switch as the popup shows it and only saves.
    if (mode == Answer::Accept) SetSwitch(popup.gameObject(), popup.AdvertisingSwitch, true);
    popup.Save();
}

void AutomaticConsent::OnShown(PrivacyPolicyPopup& popup) {
    Announce(popup.AssetName);
    if (Mode() == Answer::None) return;
    popup.Accept();
}

}  // namespace corvane
