#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/deeplinks/AbstractDynamicLinkProcessor.hpp"

namespace corvane {

// A deep link with the key "level" starts that 0-based logical level and moves the player's progress to it.
class LevelDynamicLinkProcessor : public AbstractDynamicLinkProcessor {
public:
    // Numbers above this are not levels a link may open.
    static constexpr int32_t MaxLinkLevel = 1'000'000;

    std::vector<std::string> RequiredKeys() override { return {"level"}; }
    // The link's level; -1 when it is not a number (including values above MaxLinkLevel or outside the int
    // range).
    int32_t Level() const;
    // -1 is ignored; any other negative number starts level 0.
    void Execute(Contexts& contexts) override;

    static int32_t ParseLevel(std::string_view text);
};

}  // namespace corvane
