#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "model/ContextsDecl.hpp"
#include "model/app/AppEntity.hpp"
#include "model/types/TrackingAuthorizationStatus.hpp"

namespace corvane {

// Runs a tracking-consent request (the App context's unique ShowConsentAlert): the program's pre-popup first
// when configured, then the platform's prompt through the authorisation service; reports the answer.
class ShowConsentAlertSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("ShowConsentAlertSystem")

public:
    explicit ShowConsentAlertSystem(Contexts& contexts);

    using OnComplete = std::function<void(TrackingAuthorizationStatus)>;
    // The platform's prompt with its events; the answer is stored on the service, then handed on.
    static void RequestNative(const std::string& trigger, OnComplete onComplete);

protected:
    bool Filter(AppEntity& entity) override { return entity.hasShowConsentAlert(); }
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    // The pre-popup assets by type, kept for the loads that refer to them.
    std::map<int, engine::AssetReference> _prePopups;
};

}  // namespace corvane
