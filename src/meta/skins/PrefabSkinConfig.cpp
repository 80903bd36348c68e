/*
 * Fills the skin settings from two sources: Read takes them from JSON data and throws on a bad
 * member, while Update overwrites part of the same fields with remote values. Read writes straight
 * into the config it is given, so after an error the members handled before it keep their new
 * values.
 */
#include "meta/skins/PrefabSkinConfig.hpp"

#include <stdexcept>
#include <string>

#include "engine/world/Material.hpp"
#include "services/config/ConfigJson.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

namespace {

// Null stands for an absent member. Otherwise the icon gets a new material of its own, named after
// the member, with colour and greyscale starting from opaque white and off before the object is
// read.
std::shared_ptr<engine::Material> ReadIcon(const nlohmann::json& data, const char* name) {
    if (!data.contains(name)) return nullptr;
    const nlohmann::json& value = data[name];
    if (!value.is_object()) ConfigJson::Fail(name, "an object {\"Color\": [r, g, b, a], \"Greyscale\": bool}", value);
    auto material = std::make_shared<engine::Material>("UI/Default");
    material->name = name;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool greyscale = false;
    // The inner reads are told only "Color" or "Greyscale", names that all three icons share;
    // Within also gets the icon's name, so the error tells which icon is meant.
    try {
        ConfigJson::Read(value, "Color", color);
        ConfigJson::Read(value, "Greyscale", greyscale);
    } catch (const std::exception& error) {
        ConfigJson::Within(name, error);
    }
    material->SetColor(color);
    material->SetFloat("_Greyscale", greyscale ? 1.0f : 0.0f);
    return material;
}

}  // namespace

void PrefabSkinConfig::Read(PrefabSkinConfig& config, const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
    ConfigJson::Read(data, "AdReward", config._adReward);
    ConfigJson::Read(data, "BaseThemeCost", config._baseThemeCost);
    ConfigJson::Read(data, "ThemeCostIncrease", config._themeCostIncrease);
    ConfigJson::Read(data, "SkinUnlockLevel", config._skinUnlockLevel);
    ConfigJson::Read(data, "TileBackgroundColor", config._tileBackgroundColor);
    ConfigJson::Read(data, "SkinUnlockOrder", config._skinUnlockOrder);
    if (data.contains("SpecificThemeCost"))
        config._specificThemeCost = ConfigJson::Numbers<int32_t>(data["SpecificThemeCost"], "SpecificThemeCost");
    if (data.contains("SelectionTemplates")) {
        const nlohmann::json& list = data["SelectionTemplates"];
        if (!list.is_array()) ConfigJson::Fail("SelectionTemplates", "a list of {\"Type\", \"Template\"}", list);
        // Emptied first, so that a repeated Read replaces the list and the duplicate check below
        // compares only entries of the same data.
        config._selectionTemplates.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = ConfigJson::Item("SelectionTemplates", i);
            const auto way = ConfigJson::Number<int32_t>(ConfigJson::Require(list[i], "Type", at + "."), at + ".Type");
            // The range is checked before the cast to SkinUnlockType, because static_cast would
            // take a number such as 11 without complaint.
            if (way < -1 || way > 10) ConfigJson::Fail(at + ".Type", "an unlock way from -1 to 10", list[i]["Type"]);
            SkinScreenViewConfig entry{
                static_cast<SkinUnlockType>(way),
                ConfigJson::String(ConfigJson::Require(list[i], "Template", at + "."), at + ".Template")};
            // The linear search stays cheap: with ways from -1 to 10 and no repeats, the list
            // can't grow beyond twelve entries.
            for (const SkinScreenViewConfig& earlier : config._selectionTemplates)
                if (earlier.Type == entry.Type)
                    ConfigJson::Fail(at + ".Type", "this unlock way has a template already");
            config._selectionTemplates.push_back(std::move(entry));
        }
    }
    // The icons are assigned whether or not their members exist, so leaving one out resets its
    // field to null. SpecificThemeCost and SelectionTemplates differ: when absent, they keep what
    // the config held before.
    config._skinProgressLockedIcon = ReadIcon(data, "SkinProgressLockedIcon");
    config._skinProgressUnlockedIcon = ReadIcon(data, "SkinProgressUnlockedIcon");
    config._skinProgressUnlockableIcon = ReadIcon(data, "SkinProgressUnlockableIcon");
    ConfigJson::Read(data, "ProgressionSkinsEnabled", config._progressionSkinsEnabled);
    ConfigJson::Read(data, "MinLevelForProgressSkin", config._minLevelForProgressSkin);
    ConfigJson::Read(data, "MinProgress", config._minProgress);
    ConfigJson::Read(data, "MaxProgress", config._maxProgress);
    ConfigJson::Read(data, "ChestWithoutSkinsEnabled", config._chestWithoutSkinsEnabled);
    ConfigJson::Read(data, "ChestLevelStart", config._chestLevelStart);
    ConfigJson::Read(data, "ChestLevelInterval", config._chestLevelInterval);
    ConfigJson::Read(data, "ChestMinCurrency", config._chestMinCurrency);
    ConfigJson::Read(data, "ChestMaxCurrency", config._chestMaxCurrency);
    // This checks the stored field, so it also covers prices the config held before when the data
    // has no such member. It runs last, when all the other members have been stored already.
    for (std::size_t i = 0; i < config._specificThemeCost.size(); ++i)
        if (config._specificThemeCost[i] < 0)
            ConfigJson::Fail(ConfigJson::Item("SpecificThemeCost", i), "a price may not be negative");
}

// The specific prices have no remote key, and SkinCostSystem::Price prefers them whenever that
// list is not empty. The remote base cost and increase therefore affect prices only while the list
// is empty.
void PrefabSkinConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Skin_AdReward", "adReward", _adReward);
    remote.Read("Skin_BaseThemeCost", "baseThemeCost", _baseThemeCost);
    remote.Read("Skin_ThemeCostIncrease", "themeCostIncrease", _themeCostIncrease);
    remote.Read("Skin_SkinUnlockLevel", "skinUnlockLevel", _skinUnlockLevel);
    remote.Read("Skin_SkinUnlockOrder", "skinUnlockOrder", _skinUnlockOrder);
    remote.Read("Skin_ProgressionSkinsEnabled", "progressionSkinsEnabled", _progressionSkinsEnabled);
    remote.Read("Skin_MinLevelForProgressSkin", "minLevelForProgressSkin", _minLevelForProgressSkin);
    remote.Read("Skin_MinProgress", "minProgress", _minProgress);
    remote.Read("Skin_MaxProgress", "maxProgress", _maxProgress);
    remote.Read("Skin_ChestLevelStart", "chestLevelStart", _chestLevelStart);
    remote.Read("Skin_ChestLevelInterval", "chestLevelInterval", _chestLevelInterval);
    remote.Read("Skin_ChestMinCurrency", "chestMinCurrency", _chestMinCurrency);
    remote.Read("Skin_ChestMaxCurrency", "chestMaxCurrency", _chestMaxCurrency);
}

}  // namespace corvane
