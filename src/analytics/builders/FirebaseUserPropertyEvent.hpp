#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "analytics/builders/IBlockableEvent.hpp"

namespace corvane {

class IFirebaseAnalyticsProxy;

// A Firebase user property waiting for the blockers; it deletes itself once every blocker has answered,
// setting the property only when none dropped it.
class FirebaseUserPropertyEvent final : public IBlockableEvent {
public:
    FirebaseUserPropertyEvent(std::shared_ptr<IFirebaseAnalyticsProxy> proxy, std::string name, std::string value,
                              std::size_t blockers);

    void OnEventUnblocked() override;
    void OnEventDropped() override;

private:
    void Answered();

    std::shared_ptr<IFirebaseAnalyticsProxy> _proxy;
    std::string _name;
    std::string _value;
    std::size_t _outstanding;
    bool _dropped = false;
};

}  // namespace corvane
