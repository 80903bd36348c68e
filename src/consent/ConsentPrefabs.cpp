/*
 * Builds the privacy popups in code and registers each builder under its asset name. A builder
 * calls Frame first, which creates the view, the presenter and the panel, then places labels, rows
 * and buttons on that panel and stores their addresses in the view's fields. The presenter is
 * given its back button separately, and in some popups it is the same widget that the view holds.
 * Positions are panel offsets in which a larger y lies higher.
 */
#include "consent/ConsentPrefabs.hpp"

#include <string_view>

#include "consent/BlockedRegionPopup.hpp"
#include "consent/GdprAccessDataPopup.hpp"
#include "consent/GdprDeleteDataPopup.hpp"
#include "consent/GdprFailPopup.hpp"
#include "consent/GdprDetailsPoppup.hpp"
#include "consent/GdprOptOutPopup.hpp"
#include "consent/GdprPopup.hpp"
#include "consent/PrivacyPolicyPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiSwitch.hpp"

namespace corvane {

namespace {

// The cast is not checked at run time, so the object must have been created with a RectTransform.
engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// The popup's root over the whole canvas with its view and presenter, and the themed panel the content sits on.
template <class TView>
engine::GameObject& Frame(engine::GameObject& root, TView*& view, UiPopup*& presenter, engine::Vector2 size) {
    // Anchors on opposite corners tie the root to its parent's size, and the zero size delta below
    // adds no margin: in a parent of 1080 by 1920 the root is also 1080 by 1920.
    Rect(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(root).SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<UiElement>();
    root.AddComponent<engine::CanvasGroup>();
    // Both pointers are references to the caller's variables, so the caller can use them as soon
    // as Frame returns. The component type is deduced from the caller's pointer: declaring a
    // GdprPopup pointer is what puts a GdprPopup on the root.
    view = &root.AddComponent<TView>();
    presenter = &root.AddComponent<UiPopup>();
    engine::GameObject& panel = MenuPrefabs::UiChild(root, "Popup", size);
    panel.AddComponent<engine::Image>();
    UiImage& image = panel.AddComponent<UiImage>();
    panel.AddComponent<UiElement>();
    // The presenter is given the panel's image, not the full-canvas root, as its popup.
    presenter->Popup = &image;
    return panel;
}

UiLabel& TitleLabel(engine::GameObject& panel, std::string_view key, float y) {
    engine::GameObject& title = MenuPrefabs::UiChild(panel, "Title", {820.0f, 150.0f}, {0.0f, y});
    UiLabel& label = MenuPrefabs::Label(title, key, 68.0f);
    // The lookup is dereferenced directly, so it relies on the MenuPrefabs helpers having put a
    // UiElement on the object.
    title.GetComponent<UiElement>()->IsThemeable = true;
    label.Style = UiLabelStyle::GdprTitle;
    return label;
}

// The default font size suits body text; the partner list passes 46, the closed-region text 52 and
// the input captions 38.
UiLabel& CopyLabel(engine::GameObject& panel, const char* name, std::string_view key, engine::Vector2 size, float y,
                   float fontSize = 40.0f) {
    engine::GameObject& object = MenuPrefabs::UiChild(panel, name, size, {0.0f, y});
    UiLabel& label = MenuPrefabs::Label(object, key, fontSize);
    object.GetComponent<UiElement>()->IsThemeable = true;
    label.Style = UiLabelStyle::GdprCopy;
    return label;
}

// A back button the popup keeps switched off: the back key is blocked while it is shown.
void InactiveBackButton(engine::GameObject& panel, UiPopup& presenter) {
    UiImageButton& back = MenuPrefabs::BackButton(panel, {-380.0f, 600.0f});
    back.gameObject().SetActive(false);
    // The presenter still holds the button, so its field is set even though the object is
    // inactive.
    presenter.BackButton = &back;
}

// A vertical list of rows, from its top.
engine::GameObject& List(engine::GameObject& panel, engine::Vector2 size, float y) {
    engine::GameObject& list = MenuPrefabs::UiChild(panel, "Rows", size, {0.0f, y});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 20.0f;
    // Rows keep their own height instead of sharing out spare room. Three rows have two gaps, so a
    // list 520 high leaves 520 - 40 = 480 for them, or 160 each.
    layout.childForceExpandHeight = false;
    return list;
}

// A row whose button toggles the switch at its right end.
UiButton& SwitchRow(engine::GameObject& list, const char* name, std::string_view key, const char* switchName,
                    WidgetRef<UiSwitch>& toggle) {
    UiButton& row = MenuPrefabs::ListRowButton(list, name, key);
    // The parameter refers to the view's own field, so this assignment wires the switch into the
    // view; the button is returned for the caller to store beside it.
    toggle = &MenuPrefabs::ListRowSwitch(row.gameObject(), switchName);
    return row;
}

// The advertising partners' list, under the rows.
UiButton& DetailsLink(engine::GameObject& panel, float y) {
    // The consent and opt-out popups share this button with the same name, size and style; only
    // its height on the panel differs.
    return MenuPrefabs::TextButton(panel, "AdvertisingDetailsButton", Localization::KeyGdprAdvertisingPartners,
                                   {560.0f, 90.0f}, {0.0f, y}, UiButtonStyle::Subtle);
}

// A caption and under it a text field named `name`: its value on the child "Text", the hint on
// "Placeholder" while it is empty.
engine::InputField& InputRow(engine::GameObject& panel, const char* name, std::string_view caption,
                             std::string_view placeholder, float y) {
    // The caption's offset is tied to the field's, so moving a row takes one number: the row at
    // 120 has its caption at 215, and the one at -140 has it at -45.
    CopyLabel(panel, "Caption", caption, {820.0f, 70.0f}, y + 95.0f, 38.0f);
    engine::GameObject& field = MenuPrefabs::UiChild(panel, name, {820.0f, 110.0f}, {0.0f, y});
    field.AddComponent<engine::Image>().SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.85f));
    // The names of both children come from InputField's own constants, so the builder and the
    // component cannot drift apart.
    engine::GameObject& value = MenuPrefabs::Stretched(field, engine::InputField::TextChildName);
    UiLabel& text = MenuPrefabs::Label(value, "", 40.0f);
    value.GetComponent<UiElement>()->IsThemeable = true;
    text.Style = UiLabelStyle::InputFieldPopup;
    // This label shows what the user types, which is no localization key. The hint below stays
    // localizable because its text is one.
    text.IsLocalizable = false;
    engine::GameObject& hint = MenuPrefabs::Stretched(field, engine::InputField::PlaceholderChildName);
    UiLabel& hintLabel = MenuPrefabs::Label(hint, placeholder, 40.0f);
    hint.GetComponent<UiElement>()->IsThemeable = true;
    hintLabel.Style = UiLabelStyle::InputFieldPlaceholderPopup;
    auto& input = field.AddComponent<engine::InputField>();
    input.characterLimit = 254;  // the longest e-mail address there can be
    return input;
}

// The form of a data request (both views have the same fields): the e-mail, the advertising id and Send.
template <class TView>
void DataRequestForm(engine::GameObject& root, std::string_view title, std::string_view subtitle) {
    // The template works for a view that has the fields EmailInputLabel, AdvertisingIdLabel and
    // SendRequestButton under exactly these names; the access and deletion views are separate
    // types that both do.
    TView* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 1300.0f});
    TitleLabel(panel, title, 520.0f);
    CopyLabel(panel, "Subtitle", subtitle, {860.0f, 140.0f}, 370.0f);
    view->EmailInputLabel = &InputRow(panel, "EmailInputLabel", Localization::KeyGdprDataEmailLabel,
                                      Localization::KeyGdprDataEmailLabelPlaceholder, 120.0f);
    view->AdvertisingIdLabel = &InputRow(panel, "AdvertisingIdLabel", Localization::KeyGdprDataAdvertisingIdLabel,
                                         Localization::KeyGdprDataAdvertisingIdLabelPlaceholder, -140.0f);
    view->SendRequestButton = &MenuPrefabs::TextButton(panel, "SendRequestButton", Localization::KeyGdprDataSendButton,
                                                       {520.0f, 170.0f}, {0.0f, -440.0f}, UiButtonStyle::Accent1);
    // Set on the presenter alone, so this form relies on nothing named BackButton in its view
    // type.
    presenter->BackButton = &MenuPrefabs::BackButton(panel, {-380.0f, 520.0f});
}

// Takes a plain function pointer, so a lambda passed here must capture nothing.
void Register(const char* name, void (*build)(engine::GameObject&)) {
    // The first registration of a name wins. RegisterPrefabs can therefore run again without
    // effect, and a builder registered earlier under one of these names is kept.
    if (!engine::Addressables::HasPrefab(name)) engine::Addressables::RegisterUiPrefab(name, build);
}

}  // namespace

// One string with a line break between names, because the partner popup shows the whole list in a
// single label. A new partner needs its own break.
const char* ConsentPrefabs::AdvertisingPartners() {
    return "AppLovin MAX\nGoogle AdMob\nMeta Audience Network\nUnity Ads\nironSource\nAmazon Publisher Services";
}

const char* ConsentPrefabs::AnalyticsPartners() { return "Google Firebase\nAdjust\nMeta\nStavo Crash Reporting"; }

// The three switch fields filled here are the ones that AutomaticConsent sets when it answers this
// popup. It skips a switch it cannot find, so one left unwired would stay at its initial state
// without an error.
void ConsentPrefabs::BuildGdprPopup(engine::GameObject& root) {
    GdprPopup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 1500.0f});
    // The key is empty and the view keeps the label, whereas the opt-out title has a fixed key and
    // needs no field.
    view->Title = &TitleLabel(panel, "", 620.0f);
    CopyLabel(panel, "Text", Localization::KeyGdprNewTextTop, {860.0f, 180.0f}, 460.0f);

    engine::GameObject& list = List(panel, {880.0f, 520.0f}, 110.0f);
    view->AdvertisingButton = &SwitchRow(list, "AdvertisingButton", Localization::KeyGdprNewOptionAdvertising,
                                         "AdvertisingSwitch", view->AdvertisingSwitch);
    // Each row fills two view fields: the returned button, and the switch through the reference
    // passed last. The two must belong to the same option, or a press would toggle another row's
    // switch.
    view->AgeButton = &SwitchRow(list, "AgeButton", Localization::KeyGdprNewOptionAge, "AgeSwitch", view->AgeSwitch);
    view->TosButton = &SwitchRow(list, "TosButton", Localization::KeyGdprNewOptionToS, "TosSwitch", view->TosSwitch);
    view->AdvertisingDetailsButton = &DetailsLink(panel, -150.0f);

    // The two links form one line: their positions are 420 apart and each is 400 wide, which
    // leaves a gap of 20.
    view->PpInfoButton = &MenuPrefabs::TextButton(panel, "PpInfoButton", Localization::KeyGdprNewLinkPP,
                                                  {400.0f, 100.0f}, {-210.0f, -260.0f}, UiButtonStyle::Subtle);
    view->TosInfoButton = &MenuPrefabs::TextButton(panel, "TosInfoButton", Localization::KeyGdprNewLinkToS,
                                                   {400.0f, 100.0f}, {210.0f, -260.0f}, UiButtonStyle::Subtle);
    view->DetailsButton = &MenuPrefabs::TextButton(panel, "DetailsButton", Localization::KeyGdprDetailsButton,
                                                   {400.0f, 100.0f}, {0.0f, -400.0f}, UiButtonStyle::Subtle);
    view->StartButton = &MenuPrefabs::TextButton(panel, "StartButton", Localization::KeyGdprStartButton,
                                                 {520.0f, 170.0f}, {0.0f, -590.0f}, UiButtonStyle::Accent1);
    // With the back button inactive, the popup is left through its Start button.
    InactiveBackButton(panel, *presenter);
}

// Built like the consent popup but with a single switch and a working back button, so it can be
// left without saving. AutomaticConsent sets AdvertisingSwitch here when the mode is Accept, and
// then saves.
void ConsentPrefabs::BuildGdprOptOutPopup(engine::GameObject& root) {
    GdprOptOutPopup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 1400.0f});
    TitleLabel(panel, Localization::KeyGdprOptOutTitle, 570.0f);
    CopyLabel(panel, "Subtitle", Localization::KeyGdprOptOutSubtitle, {860.0f, 140.0f}, 430.0f);
    // Holds one row, hence 170 high where the consent popup's three rows get 520.
    engine::GameObject& list = List(panel, {880.0f, 170.0f}, 250.0f);
    view->AdvertisingButton = &SwitchRow(list, "AdvertisingButton", Localization::KeyGdprAdvertising,
                                         "AdvertisingSwitch", view->AdvertisingSwitch);
    view->AdvertisingDetailsButton = &DetailsLink(panel, 140.0f);
    view->AccessDataButton =
        &MenuPrefabs::TextButton(panel, "AccessDataButton", Localization::KeyGdprOptOutAccessDataButton,
                                 {640.0f, 130.0f}, {0.0f, 20.0f}, UiButtonStyle::Subtle);
    view->DeleteDataButton =
        &MenuPrefabs::TextButton(panel, "DeleteDataButton", Localization::KeyGdprOptOutDeleteDataButton,
                                 {640.0f, 130.0f}, {0.0f, -140.0f}, UiButtonStyle::Subtle);
    view->PpInfoButton = &MenuPrefabs::TextButton(panel, "PpInfoButton", Localization::KeyGdprNewLinkPP,
                                                  {400.0f, 100.0f}, {-210.0f, -300.0f}, UiButtonStyle::Subtle);
    view->TosInfoButton = &MenuPrefabs::TextButton(panel, "TosInfoButton", Localization::KeyGdprNewLinkToS,
                                                   {400.0f, 100.0f}, {210.0f, -300.0f}, UiButtonStyle::Subtle);
    view->SaveButton = &MenuPrefabs::TextButton(panel, "SaveButton", Localization::KeyGdprOptOutSaveButton,
                                                {520.0f, 170.0f}, {0.0f, -540.0f}, UiButtonStyle::Accent1);
    // One button serves both view and presenter, so the two fields must keep pointing to the same
    // widget.
    UiImageButton& back = MenuPrefabs::BackButton(panel, {-380.0f, 570.0f});
    view->BackButton = &back;
    presenter->BackButton = &back;
}

// Shows explanatory text only, so the view needs just its title and back button; the text labels
// are not stored.
void ConsentPrefabs::BuildGdprDetailsPopup(engine::GameObject& root) {
    GdprDetailsPoppup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 1300.0f});
    view->Title = &TitleLabel(panel, "", 520.0f);
    CopyLabel(panel, "Text", Localization::KeyGdprDetailsText, {860.0f, 160.0f}, 340.0f);
    // The four blocks from here are 130 high and 140 apart (180, 40, -100, -240), leaving 10
    // between them. A longer text needs the later blocks moved down as well.
    CopyLabel(panel, "Statistics", Localization::KeyGdprDetailsTextStatistics, {860.0f, 130.0f}, 180.0f);
    CopyLabel(panel, "Advertising", Localization::KeyGdprDetailsTextAdvertising, {860.0f, 130.0f}, 40.0f);
    CopyLabel(panel, "Bugs", Localization::KeyGdprDetailsTextBugs, {860.0f, 130.0f}, -100.0f);
    CopyLabel(panel, "Text2", Localization::KeyGdprDetailsText2, {860.0f, 130.0f}, -240.0f);
    UiButton& back = MenuPrefabs::TextButton(panel, "BackButton", Localization::KeyGdprDetailsTextBackButton,
                                             {520.0f, 160.0f}, {0.0f, -500.0f});
    // Here the back button is an ordinary text button, shared by view and presenter in the same
    // way as an image button elsewhere.
    view->BackButton = &back;
    presenter->BackButton = &back;
}

void ConsentPrefabs::BuildPartnersPopup(engine::GameObject& root, bool advertising) {
    // The base popup class is enough, as no widget has to be stored in the view. The pointer is
    // declared so that Frame can deduce the component type from it.
    ModalUiPopup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 1200.0f});
    // The flag must select the title and the list below together, or the partners would appear
    // under the wrong heading.
    TitleLabel(panel, advertising ? Localization::KeyGdprAdvertisingPartners : Localization::KeyGdprAnalyticsPartners,
               470.0f);
    UiLabel& list = CopyLabel(panel, "Partners", "", {820.0f, 760.0f}, -20.0f, 46.0f);
    list.IsLocalizable = false;  // the partners' own names
    list.Text(advertising ? AdvertisingPartners() : AnalyticsPartners());
    presenter->BackButton = &MenuPrefabs::BackButton(panel, {-380.0f, 470.0f});
}

// Both looks share one layout; the flag selects the asset name and the texts of the title, top,
// bottom and accept button. The policy and terms buttons use the same keys in both.
void ConsentPrefabs::BuildPolicyAgreementPopup(engine::GameObject& root, bool android) {
    PrivacyPolicyPopup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 1100.0f});
    // The view carries its own name because one class serves two assets, and AutomaticConsent
    // announces this value. Each string must equal the one RegisterPrefabs uses for the same flag.
    view->AssetName = android ? "PolicyAgreementPopupNativeAndroid" : "PolicyAgreementPopupNativeiOS";
    TitleLabel(panel, android ? Localization::KeyGdprPPNativeTitle : Localization::KeyGdprPPGameTitle, 420.0f);
    CopyLabel(panel, "TextTop", android ? Localization::KeyGdprPPNativeTextTop : Localization::KeyGdprPPGameTextTop,
              {860.0f, 200.0f}, 230.0f);
    view->PolicyButton = &MenuPrefabs::TextButton(panel, "PolicyButton", Localization::KeyGdprPPGameButtonPP,
                                                  {400.0f, 110.0f}, {-210.0f, -60.0f}, UiButtonStyle::Subtle);
    view->TermsButton = &MenuPrefabs::TextButton(panel, "TermsButton", Localization::KeyGdprPPGameButtonToS,
                                                 {400.0f, 110.0f}, {210.0f, -60.0f}, UiButtonStyle::Subtle);
    CopyLabel(panel, "TextBottom",
              android ? Localization::KeyGdprPPNativeTextBottom : Localization::KeyGdprPPGameTextBottom,
              {860.0f, 140.0f}, -210.0f);
    view->AcceptButton = &MenuPrefabs::TextButton(
        panel, "AcceptButton",
        android ? Localization::KeyGdprPPNativeButtonAccept : Localization::KeyGdprPPGameButtonAccept, {520.0f, 170.0f},
        {0.0f, -400.0f}, UiButtonStyle::Accent1);
    // The policy and terms buttons only lead to pages, so Accept is the way on from this popup.
    InactiveBackButton(panel, *presenter);
}

// The view gets no widgets at all: the popup is a fixed text plus an inactive back button, which
// leaves nothing to press.
void ConsentPrefabs::BuildBlockedRegionPopup(engine::GameObject& root) {
    BlockedRegionPopup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 700.0f});
    UiLabel& text = CopyLabel(panel, "Text", "", {860.0f, 500.0f}, 0.0f, 52.0f);
    // The text below is a literal sentence and not a localization key, so it reads the same in
    // every language.
    text.IsLocalizable = false;
    text.Text("This game is not available in your region.");
    InactiveBackButton(panel, *presenter);
}

void ConsentPrefabs::BuildDataRequestPopup(engine::GameObject& root, bool deletion) {
    // The branch is needed because the view type is a template argument fixed at compile time. It
    // also pairs each type with its own title and subtitle, while the form stays the same.
    if (deletion)
        DataRequestForm<GdprDeleteDataPopup>(root, Localization::KeyGdprDataDeleteTitle,
                                             Localization::KeyGdprDataDeleteSubtitle);
    else
        DataRequestForm<GdprAccessDataPopup>(root, Localization::KeyGdprDataAccessTitle,
                                             Localization::KeyGdprDataAccessSubtitle);
}

// Like the partner popups, this uses the base popup class and puts the back button on the
// presenter alone.
void ConsentPrefabs::BuildDeleteSuccessPopup(engine::GameObject& root) {
    ModalUiPopup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 800.0f});
    TitleLabel(panel, Localization::KeyGdprDataDeleteSuccessTitle, 270.0f);
    CopyLabel(panel, "Text", Localization::KeyGdprDataDeleteSuccessText, {860.0f, 300.0f}, 0.0f);
    presenter->BackButton = &MenuPrefabs::BackButton(panel, {-380.0f, 270.0f});
}

void ConsentPrefabs::BuildFailPopup(engine::GameObject& root) {
    GdprFailPopup* view = nullptr;
    UiPopup* presenter = nullptr;
    engine::GameObject& panel = Frame(root, view, presenter, {960.0f, 800.0f});
    TitleLabel(panel, Localization::KeyGdprFailTitle, 270.0f);
    CopyLabel(panel, "Subtitle", Localization::KeyGdprFailSubtitle, {860.0f, 220.0f}, 40.0f);
    UiButton& ok = MenuPrefabs::TextButton(panel, "OkButton", Localization::KeyGdprFailContinueButton, {520.0f, 160.0f},
                                           {0.0f, -240.0f}, UiButtonStyle::Accent1);
    view->OkButton = &ok;
    // OK doubles as the back button, so the back key and a press on OK lead to the same widget.
    presenter->BackButton = &ok;
}

// These strings are what popups are loaded by, so they count and not the class names:
// GdprDetailsPoppup is registered as "GdprDetailsPopup".
void ConsentPrefabs::RegisterPrefabs() {
    Register("GdprPopup", BuildGdprPopup);
    Register("GdprOptOutPopup", BuildGdprOptOutPopup);
    Register("GdprDetailsPopup", BuildGdprDetailsPopup);
    // The lambda fixes the flag for this name, because a registered builder receives nothing but
    // the root. Two names thus share one builder: true gives the advertising list, false the
    // analytics list.
    Register("GdprAdvertisingPartnersPopup", [](engine::GameObject& root) { BuildPartnersPopup(root, true); });
    Register("GdprAnalyticsPartnersPopup", [](engine::GameObject& root) { BuildPartnersPopup(root, false); });
    Register("PolicyAgreementPopupNativeAndroid",
             [](engine::GameObject& root) { BuildPolicyAgreementPopup(root, true); });
    Register("PolicyAgreementPopupNativeiOS", [](engine::GameObject& root) { BuildPolicyAgreementPopup(root, false); });
    // Must stay equal to BlockedRegionPopup::PrefabName, which spells the same name separately.
    Register("BlockedRegionPopup", BuildBlockedRegionPopup);
    // False builds the access form and true, on the next line, the deletion form; swapping them
    // would put the wrong view behind each name.
    Register("GdprAccessDataPopup", [](engine::GameObject& root) { BuildDataRequestPopup(root, false); });
    Register("GdprDeleteDataPopup", [](engine::GameObject& root) { BuildDataRequestPopup(root, true); });
    Register("GdprDeleteSuccessPopup", BuildDeleteSuccessPopup);
    Register("GdprFailPopup", BuildFailPopup);
}

}  // namespace corvane
