#pragma once

#include "engine/Behaviour.hpp"

namespace corvane {

class BehaviourExtension {
public:
    // Sets the enabled flag of every behaviour (not the active flag of its scene object); null entries are
    // skipped.
    template <typename Behaviours>
    static void SetActive(const Behaviours& behaviours, bool value) {
        for (auto* behaviour : behaviours) {
            if (behaviour != nullptr) {
                behaviour->SetEnabled(value);
            }
        }
    }
};

}  // namespace corvane
