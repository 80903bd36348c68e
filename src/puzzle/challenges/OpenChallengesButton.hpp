#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "events/Connection.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiButtonBase;
class UiNotification;

// The HUD's challenge button: opens the challenges screen on the Normal challenges; its dot shows while a
// challenge is Available and affordable (checked when it is enabled and at every coin balance change).
class OpenChallengesButton : public engine::Cloneable<OpenChallengesButton, engine::Behaviour> {
public:
    OpenChallengesButton() = default;
    OpenChallengesButton(const OpenChallengesButton& other) : Cloneable(other), Notification(other.Notification) {}

    WidgetRef<UiNotification> Notification;

    void Open(UiButtonBase& button);
    void OpenChallenges();
    void UpdateNotification();
    void OnBalanceChanged(const std::string& id, int32_t balance);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    events::Connection _balance;
    bool _subscribed = false;
};

}  // namespace corvane
