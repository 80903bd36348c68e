#pragma once

namespace corvane {

class Contexts;

// The skin rules the level-complete popup choice asks about. Until the skin game exists no skin is locked
// behind progress, so the plain level-complete popup is always chosen.
class ProgressSkins {
public:
    // Whether a skin that unlocks by progress is still locked.
    static bool HasLockedProgressSkin(Contexts& contexts);
    // The level from which progress skins are offered (0 while no skin configuration is loaded).
    static int MinLevelForProgressSkin(Contexts& contexts);
};

}  // namespace corvane
