#include "app/AppSystems.hpp"

#include <memory>

#include "analytics/tracking/Tracking.hpp"
#include "app/QueueOnMainThreadSystem.hpp"
#include "app/appsystems/AddAdjustGameSwitchSessionCallbackParameterSystem.hpp"
#include "app/appsystems/AddAdjustSessionCallbackParameterSystem.hpp"
#include "app/appsystems/AdsFeature.hpp"
#include "app/appsystems/AfterEventsBarrier.hpp"
#include "app/appsystems/AppRatingUserDataSystem.hpp"
#include "consent/att/ConsentAlertFeature.hpp"
#include "app/appsystems/DynamicLinkSystems.hpp"
#include "app/appsystems/FirebaseFeature.hpp"
#include "app/appsystems/InitAppStoreSystem.hpp"
#include "services/rating/AppRating.hpp"
#include "app/appsystems/TimeFeature.hpp"
#include "app/appsystems/ViewBarrier.hpp"
#include "app/gameswitcher/GameSwitcherFeature.hpp"
#include "consent/ConsentPrefabs.hpp"
#include "consent/att/ConsentAlertPrePopupView.hpp"
#include "app/gameswitcher/SwitchGameSystem.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "events/app/AppEventSystems.hpp"
#include "events/audio/AudioEventSystems.hpp"
#include "events/config/ConfigEventSystems.hpp"
#include "events/game/GameEventSystems.hpp"
#include "events/gamestate/GameStateEventSystems.hpp"
#include "events/input/InputEventSystems.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/config/ConfigCleanupSystems.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"
#include "model/input/InputCleanupSystems.hpp"
#include "reachability/ReachabilityFeature.hpp"
#include "services/backend/BackendSystem.hpp"
#include "services/backend/UserDataLoadSystem.hpp"
#include "ui/audio/AudioFeature.hpp"
#include "ui/gameui/GameUiFeature.hpp"
#include "ui/haptics/InitNativeUiSystem.hpp"
#include "ui/haptics/TapticFeedbackSystem.hpp"
#include "ui/haptics/VibrationUserDataSystem.hpp"
#include "ui/modal/AsyncLoadingSystem.hpp"
#include "ui/modal/GoBackSystem.hpp"
#include "ui/modal/ModalFeature.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"
#include "ui/views/AddViewFromResourcesSystem.hpp"
#include "ui/views/IView.hpp"
#include "ui/views/InitAppCameraSystem.hpp"
#include "ui/views/InitAppCanvasSystem.hpp"
#include "ui/views/InitGameCanvasSystem.hpp"

namespace corvane {

AppSystems::AppSystems(Contexts& contexts, MainThreadDispatcher* dispatcher, IPlayerPrefs& playerPrefs) {
    // A game switch drains the pools of the game it leaves: their views go with that game.
    SwitchGameSystem::DestroyPooledView = [](IView* view) {
        if (view != nullptr) engine::Object::Destroy(&view->gameObject());
    };
    Add(std::make_shared<UserDataLoadSystem>(contexts));
    Add(std::make_shared<BackendSystem>(contexts));
    Add(std::make_shared<TimeFeature>(contexts));
    Add(std::make_shared<QueueOnMainThreadSystem>(contexts, dispatcher));
    Add(std::make_shared<InitAppCanvasSystem>(contexts));
    Add(std::make_shared<InitAppCameraSystem>(contexts));
    Add(std::make_shared<InitGameCanvasSystem>(contexts));

    // Published early so that features can find it while they add their systems; it joins the tree after the
    // views, where deep links are processed.
    auto dynamicLinkSystems =
        std::make_shared<DynamicLinkSystems>(contexts, []() -> ITracking* { return Tracking::Instance; });
    contexts.app->SetDynamicLinkSystems(dynamicLinkSystems.get());

    Add(std::make_shared<AppRatingUserDataSystem>(contexts, playerPrefs));
    // Inserted without constraints into this very feature: it keeps its place in the sequence while the
    // next Add still chains after the rating system.
    Insert<AppSystems>(std::make_shared<AdsFeature>(contexts));
    Add(std::make_shared<VibrationUserDataSystem>(contexts, playerPrefs));
    Add(std::make_shared<GoBackSystem>(contexts));
    Add(std::make_shared<AsyncLoadingSystem>(contexts));
    Add(std::make_shared<InitAppStoreSystem>(contexts));
    // Rating requests are reported to the analytics hub of the run, which a later start-up step creates.
    AppRating::SetTracking([]() -> ITracking* { return Tracking::Instance; });
    Add(std::make_shared<InitNativeUiSystem>(contexts));
    Add(std::make_shared<FirebaseFeature>(contexts));
    Add(std::make_shared<ConsentAlertFeature>(contexts));
    Add(std::make_shared<AddAdjustSessionCallbackParameterSystem>(contexts));
    Add(std::make_shared<AddAdjustGameSwitchSessionCallbackParameterSystem>(contexts));
    Add(std::make_shared<ReachabilityFeature>(contexts));

    auto viewBarrier = std::make_shared<ViewBarrier>();
    contexts.app->SetAppSystemsViewBarrier(viewBarrier.get());
    Add(viewBarrier);

    // The privacy popups: the start-up consent flow's and the privacy settings the menus open.
    ConsentPrefabs::RegisterPrefabs();
    ConsentAlertPrePopupView::RegisterPrefabs();
    // Screen views go to the analytics hub of the run, which a later start-up step creates.
    Add(std::make_shared<ModalFeature>(contexts, []() -> ITracking* { return Tracking::Instance; }));
    Add(std::make_shared<GameUiFeature>(contexts));
    Add(std::make_shared<AddViewFromResourcesSystem>(contexts));
    Add(std::make_shared<AddViewFromAssetReferenceSystem>(contexts));
    Add(dynamicLinkSystems);

    Add(std::make_shared<AppEventSystems>(contexts));
    Add(std::make_shared<ConfigEventSystems>(contexts));
    Add(std::make_shared<InputEventSystems>(contexts));
    Add(std::make_shared<GameStateEventSystems>(contexts));
    Add(std::make_shared<AudioEventSystems>(contexts));
    Add(std::make_shared<GameEventSystems>(contexts));

    Add(std::make_shared<AudioFeature>(contexts));
    Add(std::make_shared<TapticFeedbackSystem>(contexts));

    Add(std::make_shared<AppCleanupSystems>(contexts));
    Add(std::make_shared<ConfigCleanupSystems>(contexts));
    Add(std::make_shared<InputCleanupSystems>(contexts));
    Add(std::make_shared<GameCleanupSystems>(contexts));
    Add(std::make_shared<GameStateCleanupSystems>(contexts));
    Add(std::make_shared<AudioCleanupSystems>(contexts));

    auto afterEventsBarrier = std::make_shared<AfterEventsBarrier>();
    contexts.app->SetAppSystemsAfterEventsBarrier(afterEventsBarrier.get());
    Add(afterEventsBarrier);

    Add(std::make_shared<GameSwitcherFeature>(contexts));
}

}  // namespace corvane
