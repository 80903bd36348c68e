// A configuration file of the shipped data: read by every configuration reader.

#include <nlohmann/json.hpp>

#include "FuzzSupport.hpp"
#include "level/PrefabLevelConfig.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/config/QorConfigAssets.hpp"
#include "services/appconfig/ScriptableAmazonConfig.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/appconfig/ScriptableServiceConfig.hpp"
#ifdef CORVANE_FUZZ_LEVEL_CHECKER
#include "CheckerConfig.hpp"
#endif

namespace {

// Gives T a fresh component on its own holder object, so no reader sees values left by another.
// The result is dropped, and a standard exception ends only this read.
template <class T>
void Read(const nlohmann::json& json) {
    corvane::fuzz::OnComponent<T>([&](T& config) { (void)T::Read(config, json); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    const std::string_view text = corvane::fuzz::Text(data, size);
#ifdef CORVANE_FUZZ_LEVEL_CHECKER
    // Takes the raw text and so runs before the parse below: it also meets input that is not JSON
    // at all.
    corvane::fuzz::Refusable([&] { (void)levels::CheckerConfig::FromJsonText(std::string(text), "/nonexistent"); });
#endif
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // The remaining readers take a parsed value, so malformed text ends here.
    if (json.is_discarded()) return 0;
    // The same value goes to each reader in turn, whatever its shape, so most see keys meant for
    // another.
    Read<corvane::ScriptableAppConfig>(json);
    Read<corvane::ScriptableServiceConfig>(json);
    Read<corvane::ScriptableAmazonConfig>(json);
    Read<corvane::PrefabLevelConfig>(json);
    Read<corvane::QorLightingConfig>(json);
    Read<corvane::QorPhysicsConfig>(json);
    Read<corvane::PrefabChallengeConfig>(json);
    // Images named by the puzzle configuration are looked up in a folder that does not exist.
    corvane::fuzz::Refusable([&] { (void)corvane::ScriptableQorConfig::FromJson(json, "/nonexistent"); });
    return 0;
}
