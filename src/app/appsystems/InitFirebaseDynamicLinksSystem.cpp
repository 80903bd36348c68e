/*
 * Carries links from the library's callback to the App context: GameReady leads to the
 * subscription, each link is enqueued on the dispatcher, and the enqueued action replaces the
 * DynamicLink component on the owner thread. The subscription ends at TearDown or destruction,
 * whichever comes first.
 */
#include "app/appsystems/InitFirebaseDynamicLinksSystem.hpp"

#include <string>

#include "app/MainThreadDispatcher.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "sdk/messaging/DynamicLinks.hpp"

namespace corvane {

InitFirebaseDynamicLinksSystem::InitFirebaseDynamicLinksSystem(Contexts& contexts)
    : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::GameReady().Added()), _contexts(contexts) {}

InitFirebaseDynamicLinksSystem::~InitFirebaseDynamicLinksSystem() { Unsubscribe(); }

bool InitFirebaseDynamicLinksSystem::Filter(AppEntity& entity) { return entity.isGameReady(); }

void InitFirebaseDynamicLinksSystem::Execute(std::vector<AppEntity*>& /*entities*/) {
    if (_subscribed) return;
    AppContext& app = *_contexts.app;
    MainThreadDispatcher* dispatcher = app.hasMainThreadDispatcher() ? app.mainThreadDispatcher().Value : nullptr;
    // Leaves _subscribed false, so the next GameReady tries again.
    if (dispatcher == nullptr) return;
    _subscribed = true;
    AppContext* context = &app;
    // Captures the dispatcher and the context instead of this, so an action still queued after
    // TearDown does not touch the system.
    _subscription = sdk::DynamicLinks::AddLinkReceived([dispatcher, context](const std::string& url) {
        dispatcher->Enqueue([context, url] { context->ReplaceDynamicLink(url); });
    });
}

void InitFirebaseDynamicLinksSystem::TearDown() { Unsubscribe(); }

void InitFirebaseDynamicLinksSystem::Unsubscribe() {
    if (_subscription != 0) sdk::DynamicLinks::RemoveLinkReceived(_subscription);
    // 0 stands for no subscription, which makes the destructor's call after TearDown do nothing.
    _subscription = 0;
}

}  // namespace corvane
