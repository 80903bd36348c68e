/*
 * Collects an e-mail and two ids and hands them to GdprOptOutHelper as a deletion request. Link
 * fills in the advertising id and starts the background fetch of the secondary id; text changes
 * and the end of that fetch both lead to UpdateSubmitButton, where the button is enabled or
 * disabled. A press runs through PrepareRequest and SendRequest to OnRequestDone. Both
 * asynchronous answers test the `_alive` token before they touch the popup, which may be unlinked
 * by then.
 */
#include "consent/GdprDeleteDataPopup.hpp"

#include <spdlog/spdlog.h>

#include <exception>
#include <regex>

#include "analytics/tracking/Tracking.hpp"
#include "consent/AndroidAdvertisementIdService.hpp"
#include "consent/GdprOptOutHelper.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "services/assets/Assets.hpp"
#include "services/logging/LogManager.hpp"
#include "services/networking/IWebResponse.hpp"
#include "services/tracking/UiTrackingExtension.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

GdprDeleteDataPopup::GdprDeleteDataPopup() : _logger(LogManager::GetLogger<GdprDeleteDataPopup>()) {}

// Leaves out `secondaryId` and `_alive`: a clone starts with no id and no token until its own
// Link. With a shared token, answers for one popup would still be let through after its Unlink for
// as long as the other held it.
GdprDeleteDataPopup::GdprDeleteDataPopup(const GdprDeleteDataPopup& other)
    : Cloneable(other),
      EmailInputLabel(other.EmailInputLabel),
      AdvertisingIdLabel(other.AdvertisingIdLabel),
      SendRequestButton(other.SendRequestButton),
      _logger(other._logger),
      _platform(other._platform) {}

bool GdprDeleteDataPopup::IsEmailAddress(const std::string& text) {
    static const std::regex pattern(EmailPattern);
    return std::regex_search(text, pattern);
}

// A missing field reads as empty text, which keeps the send button disabled.
std::string GdprDeleteDataPopup::TextOf(const WidgetRef<engine::InputField>& reference) const {
    engine::InputField* field = reference.Get(gameObject());
    return field != nullptr ? field->text() : std::string();
}

void GdprDeleteDataPopup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    // Set before LoadSecondaryId takes its weak reference: one taken from an empty pointer counts
    // as expired, and the fetched id would be dropped.
    _alive = std::make_shared<int>(0);
    // An id left from an earlier link must not enable the button before the new fetch ends.
    secondaryId.clear();
    UpdateSubmitButton();
    if (engine::InputField* field = AdvertisingIdLabel.Get(gameObject()))
        field->SetText(AndroidAdvertisementIdService::GetAdvertisementId());
    LoadSecondaryId();
}

void GdprDeleteDataPopup::Unlink() {
    RemoveListeners();
    _alive.reset();
    ModalUiPopup::Unlink();
}

void GdprDeleteDataPopup::AddListeners() {
    engine::GameObject& root = gameObject();
    if (UiButtonBase* b = SendRequestButton.Get(root))
        b->AddClickListener(this, &GdprDeleteDataPopup::OnSendRequestButton);
    for (const WidgetRef<engine::InputField>* reference : {&EmailInputLabel, &AdvertisingIdLabel})
        if (engine::InputField* field = reference->Get(root))
            field->AddValueChangedListener(this, &GdprDeleteDataPopup::OnFieldChanged);
    // Text typed while the popup was still opening counts too.
    UpdateSubmitButton();
}

void GdprDeleteDataPopup::RemoveListeners() {
    engine::GameObject& root = gameObject();
    if (UiButtonBase* b = SendRequestButton.Get(root)) b->RemoveAllClickListeners();
    for (const WidgetRef<engine::InputField>* reference : {&EmailInputLabel, &AdvertisingIdLabel})
        if (engine::InputField* field = reference->Get(root)) field->RemoveAllValueChangedListeners();
}

void GdprDeleteDataPopup::OnFieldChanged(const std::string&) { UpdateSubmitButton(); }

void GdprDeleteDataPopup::UpdateSubmitButton() {
    UiButtonBase* send = SendRequestButton.Get(gameObject());
    if (send == nullptr) return;
    const std::string email = TextOf(EmailInputLabel);
    // The advertising id only has to be non-empty here. Whether it is a GUID is settled later by
    // ParseToGuid, and one that is not is left out of the request.
    const bool ready = !email.empty() && IsEmailAddress(email) && !TextOf(AdvertisingIdLabel).empty();
    send->IsInteractable = ready && !secondaryId.empty();
    send->UpdateState();
}

async::Task<void> GdprDeleteDataPopup::LoadSecondaryId() {
    const std::weak_ptr<int> alive = _alive;
    std::string id;
    bool failed = false;
    try {
        id = co_await sdk::FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
    } catch (const std::exception&) {
        // Only noted here and handled after the check below, because `_logger` belongs to a popup
        // that may be gone once the await returns.
        failed = true;
    }
    // Closed meanwhile: nothing of the popup may be touched.
    if (alive.expired()) co_return;
    if (failed) {
        _logger->warn("The analytics instance id could not be read; the device id is sent in its place");
        id = engine::Application::deviceUniqueIdentifier();
    }
    secondaryId = std::move(id);
    // The id may come after the e-mail was typed: the button follows it at once.
    UpdateSubmitButton();
}

void GdprDeleteDataPopup::OnSendRequestButton(UiButtonBase&) { PrepareRequest(); }

void GdprDeleteDataPopup::PrepareRequest() {
    const std::string mainId = TextOf(AdvertisingIdLabel);
    _logger->debug("Data Delete Popup: Main Id: {0} - Secondary Id: {1}", mainId.empty() ? "absent" : "present",
                   secondaryId.empty() ? "absent" : "present");
    SendRequest(mainId, secondaryId);
}

void GdprDeleteDataPopup::SendRequest(const std::string& mainId, const std::string& secondary) {
    Contexts* c = contexts();
    if (c == nullptr) return;
    // Raised before the call because a refused request is answered before SendDeleteDataRequest
    // returns; raised afterwards, the overlay would stay up.
    c->app->isAsyncLoading(true);
    const std::weak_ptr<int> alive = _alive;
    // The contexts pointer is captured on its own so that the overlay can be lowered without
    // reading anything from a popup that is gone.
    GdprOptOutHelper::SendDeleteDataRequest(*c, TextOf(EmailInputLabel), mainId, secondary, _platform,
                                            [this, alive, c](const IWebResponse& response) {
                                                if (alive.expired()) {
                                                    // Closed meanwhile: only the overlay needs to go.
                                                    c->app->isAsyncLoading(false);
                                                    return;
                                                }
                                                OnRequestDone(*c, response);
                                            });
}

// Runs for refused requests as well as for sent ones, so a refusal also shows the failure popup
// and is tracked as "fail".
void GdprDeleteDataPopup::OnRequestDone(Contexts& contexts, const IWebResponse& response) {
    contexts.app->isAsyncLoading(false);
    const bool success = response.Success();
    auto& catalog = Assets::GetCatalogCollection(contexts)->Gdpr;
    if (success) {
        ViewGameContextExtension::CreateAppPopup(*contexts.game, &catalog.GdprDeleteSuccessPopupRef);
        if (GameEntity* entity = LinkedEntity(); entity != nullptr && !entity->isDestroyed()) entity->isDestroyed(true);
    } else {
        ViewGameContextExtension::CreateAppPopup(*contexts.game, &catalog.GdprFailPopupRef);
    }
    if (Tracking::Instance != nullptr)
        UiTrackingExtension::TrackButtonClicked(*Tracking::Instance, "delete_my_data", success ? "success" : "fail");
}

}  // namespace corvane
