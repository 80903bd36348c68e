#pragma once

#include <string>
#include <string_view>

namespace Qor {

// Remembers, per level, that the player bought the puzzle's hint: an int 1 in the device's preferences
// store under "HintEnabled" and the level's number for normal levels, "BonusHintEnabled" and the number for
// every other type. Nothing ever clears it. Main thread only.
class HintService {
public:
    static HintService& Instance();

    bool IsHintEnabled(int level, std::string_view levelType) const;
    void SetHintEnabled(int level, std::string_view levelType);

    static std::string Key(int level, std::string_view levelType);
};

}  // namespace Qor
