#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/types/SkinData.hpp"
#include "model/types/SkinUnlockType.hpp"

namespace corvane {

class GameEntity;

// The skin queries and keys the skin systems, the skin screen and the progress bar share. Works on the shared
// contexts, from the main thread. The persisted keys are the active game's name followed by ".Skin.".
class SkinService {
public:
    using Skins = std::vector<SkinData*>;
    using EntityPredicate = std::function<bool(GameEntity&)>;

    static std::string SkinSeenKey();
    static std::string SkinUnlockedKey();
    static std::string SkinUnlockableKey();
    static std::string SkinProgressKey();
    static std::string PreviousSkinProgressKey();
    static std::string CurrentSkinProgressKey();
    // Format strings: "{0}" is the skin type.
    static std::string SelectedSkinKey();
    static std::string PreviousSelectedSkinKey();
    // Format string: "{0}" is the skin id.
    static std::string SkinUnlockTimeKey();
    static std::string GetSelectedSkinKey(std::string_view type);
    static std::string GetPreviousSelectedSkinKey(std::string_view type);
    static std::string GetSkinUnlockTimeKey(std::string_view id);

    // The stored lists; the unlockable one reads a missing value as "".
    static std::vector<std::string> GetSeenSkinsSave();
    static std::vector<std::string> GetUnlockedSkinsSave();
    static std::vector<std::string> GetUnlockableSkinsSave();

    // Locked skins of the way, by ascending unlock order (stable).
    static Skins GetLockedSkins(SkinUnlockType way);
    static Skins GetLockedSkins(std::string_view type, SkinUnlockType way);
    static Skins GetLockedSkins(SkinUnlockType way, const EntityPredicate& predicate);
    // The locked skins of the way among the given ids, sorted by their records' unlock order.
    static Skins GetLockedSkins(const std::vector<std::string>& ids, SkinUnlockType way);
    static Skins GetUnlockedSkins(std::string_view type, SkinUnlockType way);
    static Skins GetAllSkinsByType(SkinUnlockType way);
    // The distinct skin types of the skin entities, in the order first met.
    static std::vector<std::string> GetSkinTypes();
    // Position of the id in the settings' unlock order, or -1. The list is read once per process.
    static int32_t GetSkinUnlockOrder(std::string_view id);

    // The list format of the stored id lists: entries split at commas, blanks trimmed, empties kept.
    static std::vector<std::string> ReadList(std::string_view text);
    static std::string WriteList(const std::vector<std::string>& ids);
    // The name of the unlock way as analytics sends it.
    static const char* UnlockTypeName(SkinUnlockType way);

    static void StaticReload();

private:
    static Skins Query(const std::function<bool(GameEntity&)>& accept);
    static std::string Key(std::string_view suffix);
};

}  // namespace corvane
