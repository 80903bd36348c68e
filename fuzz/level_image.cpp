// A level image given on the command line: decoded as a texture, then judged as a board.

#include <memory>
#include <span>

#include "FuzzSupport.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/LevelImage.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/autoplay/PlayableLevelImage.hpp"

namespace {

// Built on the first call and shared by all later inputs, so a run pays only for decoding and
// judging. The player's colour equals the first occupation colour, and the two enemy colours equal
// the other two, in order.
const corvane::ScriptableQorConfig& Config() {
    static const std::shared_ptr<corvane::ScriptableQorConfig> config = [] {
        auto made = std::make_shared<corvane::ScriptableQorConfig>();
        made->SetEnemyColors({engine::Color(0.9f, 0.2f, 0.2f), engine::Color(0.2f, 0.4f, 0.9f)});
        made->SetOccupationColors(
            {engine::Color(0.2f, 0.8f, 0.3f), engine::Color(0.9f, 0.2f, 0.2f), engine::Color(0.2f, 0.4f, 0.9f)});
        made->SetPlayerColor(engine::Color(0.2f, 0.8f, 0.3f));
        made->SetEmptyColor(engine::Color(1, 1, 1));
        return made;
    }();
    return *config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    corvane::fuzz::Refusable([&] {
        // The span only views the fuzzer's bytes, which stay valid for the duration of this call.
        const std::shared_ptr<engine::Texture2D> texture =
            engine::Texture2D::Decode(std::span<const std::uint8_t>(data, size), "fuzz.png");
        // A null texture is the decoder's other way to refuse, beside an exception; it must be
        // caught before the sprite is made from it.
        if (!texture) return;
        const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(texture);
        // An empty string means the image is playable; any other text is the reason it is not.
        const std::string problem = corvane::PlayableLevelImage::Problem(*sprite, Config());
        // Only an image the check accepts reaches the board build.
        if (problem.empty()) (void)corvane::LevelImage::ReadBoard(*sprite, Config());
    });
    return 0;
}
