/*
 * Answers two skin questions: the lock check is a constant false, and the minimum level is read
 * from the skin configuration, with 0 for an absent one.
 */
#include "puzzle/standins/ProgressSkins.hpp"

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/ISkinConfig.hpp"

namespace corvane {

bool ProgressSkins::HasLockedProgressSkin(Contexts& /*contexts*/) { return false; }

int ProgressSkins::MinLevelForProgressSkin(Contexts& contexts) {
    if (!contexts.config->hasSkinConfig() || contexts.config->skinConfig().value == nullptr) return 0;
    return contexts.config->skinConfig().value->MinLevelForProgressSkin();
}

}  // namespace corvane
