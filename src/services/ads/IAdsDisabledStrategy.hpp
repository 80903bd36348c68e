#pragma once

#include <functional>

namespace corvane {

// Holds the no-ads state (bought or granted) and tells its owner when it changes.
class IAdsDisabledStrategy {
public:
    virtual ~IAdsDisabledStrategy() = default;
    virtual const std::function<void(bool)>& AdsDisabledChanged() const = 0;
    virtual void AdsDisabledChanged(std::function<void(bool)> handler) = 0;
    virtual bool AdsDisabled() const = 0;
    virtual void AdsDisabled(bool value) = 0;
    // Loads the stored state.
    virtual void Start() = 0;
};

}  // namespace corvane
