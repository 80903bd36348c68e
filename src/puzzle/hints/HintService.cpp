/*
 * Builds one preferences key from level and type, through which a stored hint and a later query
 * meet.
 */
#include "puzzle/hints/HintService.hpp"

#include "engine/PlayerPrefsStore.hpp"

namespace Qor {

HintService& HintService::Instance() {
    // No state of its own: one instance serves every game.
    static HintService instance;
    return instance;
}

// Level 12 gives "HintEnabled12" for "Normal"; the comparison is exact, so "normal" would give
// "BonusHintEnabled12".
std::string HintService::Key(int level, std::string_view levelType) {
    return std::string(levelType == "Normal" ? "HintEnabled" : "BonusHintEnabled") + std::to_string(level);
}

bool HintService::IsHintEnabled(int level, std::string_view levelType) const {
    // A key that was never written reads as the default 0, so the hint is off.
    return engine::PlayerPrefsStore::Instance().GetInt(Key(level, levelType), 0) == 1;
}

void HintService::SetHintEnabled(int level, std::string_view levelType) {
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    store.SetInt(Key(level, levelType), 1);
    store.Save();
}

}  // namespace Qor
