#pragma once

#include "services/prewarm/PreWarmGroup.hpp"

namespace corvane {

// A group that applies only on Android devices.
class ExamplePreWarmGroup : public PreWarmGroup {
public:
    bool Predicate() const override;
};

}  // namespace corvane
