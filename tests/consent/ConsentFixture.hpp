#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "consent/AutomaticConsent.hpp"
#include "consent/GdprOptOutPopup.hpp"
#include "consent/GdprPopup.hpp"
#include "menus/MenusFixture.hpp"
#include "model/app/AppContext.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "services/consent/GdprService.hpp"
#include "services/locale/LocaleService.hpp"

namespace corvane::consent_test {

// The shipped game started by the tests of the consent flow, with helpers that find the privacy popups and
// press their widgets through the engine's pointer input.
class ConsentFlow : public menus_test::MenusTest {
protected:
    // A first start of a player whose device reports `country`, with the popups left to the test.
    void Start(const char* country, AutomaticConsent::Answer answer = AutomaticConsent::Answer::None) {
        AutomaticConsent::Mode(answer);
        sdk::RuntimeBridge::SetAnswer(LocaleService::LocaleClassName, "getCountry", country);
        StartGame();
    }
    // A player who accepted on an earlier start, with the consents the store holds.
    static void Accepted(GdprStatus advertising) {
        auto& store = engine::PlayerPrefsStore::Instance();
        store.SetInt(GdprService::AcceptedKey, 1);
        store.SetInt(GdprService::AdvertisingKey, static_cast<int>(advertising));
        store.SetInt(InitFirstSessionLoader::FirstSessionKey, 0);
        ASSERT_TRUE(store.Save());
    }

    template <class T>
    static T* PopupView() {
        if (ModalService::Instance == nullptr) return nullptr;
        GameEntity* entity = ModalService::Instance->GetModalEntity<T>();
        return entity != nullptr && entity->hasView() ? dynamic_cast<T*>(entity->view().Value) : nullptr;
    }
    // Waits until the popup of type T listens to `reference` (a button that responds), then taps it.
    template <class T>
    void Press(WidgetRef<UiButtonBase> T::*reference) {
        auto button = [&]() -> UiButtonBase* {
            T* view = PopupView<T>();
            return view ? (view->*reference).Get(view->gameObject()) : nullptr;
        };
        StepUntil([&] { return Listening(button()); }, 300);
        ASSERT_TRUE(Listening(button())) << Joined(Exceptions());
        Tap(button()->gameObject());
    }
    template <class T>
    static bool On(WidgetRef<UiSwitch> T::*reference) {
        T* view = PopupView<T>();
        UiSwitch* s = view ? (view->*reference).Get(view->gameObject()) : nullptr;
        return s != nullptr && s->IsToggled();
    }
    static bool StartEnabled() {
        GdprPopup* view = PopupView<GdprPopup>();
        UiButtonBase* start = view ? view->StartButton.Get(view->gameObject()) : nullptr;
        return start != nullptr && start->RespondsToInteraction();
    }
    static bool SplashBlockedBy(SplashScreenBlockerReason reason) {
        AppContext& app = *Contexts::sharedInstance().app;
        return app.hasSplashScreenBlockers() && app.splashScreenBlockers().Value &&
               app.splashScreenBlockers().Value->count(reason) == 1;
    }
    static bool LoadingFinished() { return !LogLines("Loading finished.").empty(); }
    static int Stored(const char* key) { return engine::PlayerPrefsStore::Instance().GetInt(key, -1); }
    // The locations of the "gdpr_optout" events that went out, in order.
    static std::vector<std::string> OptOutLocations() {
        std::vector<std::string> locations;
        for (const auto& event : sdk::FirebaseAnalytics::LoggedEvents()) {
            if (event.Name != "gdpr_optout") continue;
            for (const auto& parameter : event.Parameters)
                if (parameter.Name() == "location") locations.push_back(parameter.StringValue());
        }
        return locations;
    }
};

}  // namespace corvane::consent_test
