#pragma once

#include "engine/Behaviour.hpp"

namespace corvane {

class BehaviourExtensions {
public:
    // Sets the enabled flag of every behaviour; null entries are skipped.
    template <typename Behaviours>
    static void SetEnabled(const Behaviours& behaviours, bool value) {
        for (auto* behaviour : behaviours) {
            if (behaviour != nullptr) {
                behaviour->SetEnabled(value);
            }
        }
    }
};

}  // namespace corvane
