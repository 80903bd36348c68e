/*
 * Fills the idle settings from a JSON object and then checks that the tables fit together. Read
 * takes the members one by one through small helpers that convert a value or report the path of
 * the bad one, and ends with Validate, which needs all tables in place because it compares their
 * sizes with the islands and areas. Helpers and checks rely on ConfigJson::Fail not returning:
 * several go on to use a value that it has just ruled out. Update is separate and refreshes a
 * single setting from the remote values.
 */
#include "idle/PrefabIdleConfig.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/world/Material.hpp"
#include "services/config/ConfigJson.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

namespace {

using Json = nlohmann::json;

std::string At(const std::string& what, std::size_t index) { return ConfigJson::Item(what, index); }

// Null means that the member is absent or that data is not an object at all, so a wrong kind of
// parent looks like one without members. A member present with the value null is returned, and its
// reader has to deal with it. The contains test must come first, since operator[] on a const
// object must not be given a missing key.
const Json* Member(const Json& data, const char* name) {
    if (!data.is_object() || !data.contains(name)) return nullptr;
    return &data[name];
}

// A list in the file replaces the default as a whole and is not merged with it: an ExperienceBase
// of two numbers leaves two entries, not five. Without the member the field is untouched.
template <class T>
void ReadNumbers(const Json& data, const char* name, std::vector<T>& field) {
    if (const Json* value = Member(data, name)) field = ConfigJson::Numbers<T>(*value, name);
}

// Takes the name, matched with its exact case, or the number: "Level" and 0 are equal, as are
// "ComingSoon" and -1. Any other text or number falls through to Fail, and no return follows, so
// Fail has to throw.
IdleIslandUnlockType UnlockType(const Json& value, const std::string& what) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text == "Level") return IdleIslandUnlockType::Level;
        if (text == "ComingSoon") return IdleIslandUnlockType::ComingSoon;
    } else if (const auto number = engine::JsonNumber::Get<int32_t>(value)) {
        if (*number == 0) return IdleIslandUnlockType::Level;
        if (*number == -1) return IdleIslandUnlockType::ComingSoon;
    }
    ConfigJson::Fail(what, "\"Level\" or \"ComingSoon\"", value);
}

// The number of levels of one structure: its "Levels" list (only its length counts) or a count.
std::size_t LevelCount(const Json& structure, const std::string& what) {
    // A list of three levels and the plain count 3 both give 3. A count of 0 or an empty list
    // passes here and is refused later by CheckStructures.
    if (!structure.is_object()) ConfigJson::Fail(what, "an object with \"Levels\"", structure);
    const Json& levels = ConfigJson::Require(structure, "Levels", what + ".");
    if (levels.is_array()) return levels.size();
    const auto count = engine::JsonNumber::Get<int32_t>(levels);
    // Negatives must be stopped before the cast, which would turn -1 into a huge size.
    if (!count || *count < 0) ConfigJson::Fail(what + ".Levels", "a list of levels or a level count", levels);
    return static_cast<std::size_t>(*count);
}

// Reads one of an area's structure lists; the template lets buildings, decorations and island
// upgrades share it, as each has a Levels vector. A missing list means no structures, while a
// member that is not a list fails.
template <class TStructure>
std::vector<TStructure> Structures(const Json& area, const char* name, const std::string& at) {
    std::vector<TStructure> read;
    const Json* list = Member(area, name);
    if (list == nullptr) return read;
    const std::string what = at + name;
    if (!list->is_array()) ConfigJson::Fail(what, "a list", *list);
    for (std::size_t i = 0; i < list->size(); ++i) {
        TStructure structure;
        // Only the number of levels comes from the file; the entries themselves are
        // default-constructed.
        structure.Levels.resize(LevelCount((*list)[i], At(what, i)));
        read.push_back(std::move(structure));
    }
    return read;
}

// Builds the list apart from the config, so a fault in any island leaves the previous islands in
// place. UnlockType, UnlockAmountRequired and Areas may each be missing, and then keep the
// defaults of IdleIslandConfig.
std::vector<IdleIslandConfig> Islands(const Json& value) {
    if (!value.is_array()) ConfigJson::Fail("IdleIslands", "a list of islands", value);
    std::vector<IdleIslandConfig> islands;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string island = At("IdleIslands", i);
        const Json& data = value[i];
        if (!data.is_object()) ConfigJson::Fail(island, "an island object", data);
        IdleIslandConfig config;
        if (const Json* type = Member(data, "UnlockType"))
            config.UnlockType = UnlockType(*type, island + ".UnlockType");
        if (const Json* amount = Member(data, "UnlockAmountRequired"))
            config.UnlockAmountRequired = ConfigJson::Number<int32_t>(*amount, island + ".UnlockAmountRequired");
        if (const Json* areas = Member(data, "Areas")) {
            if (!areas->is_array()) ConfigJson::Fail(island + ".Areas", "a list of areas", *areas);
            for (std::size_t a = 0; a < areas->size(); ++a) {
                // The trailing dot lets Structures append the list name directly when it builds
                // the path for an error.
                const std::string at = At(island + ".Areas", a) + ".";
                IdleAreaConfig area;
                area.Buildings = Structures<IdleBuildingConfig>((*areas)[a], "Buildings", at);
                area.Decorations = Structures<IdleDecorationConfig>((*areas)[a], "Decorations", at);
                area.IslandUpgrades = Structures<IdleIslandUpgradeConfig>((*areas)[a], "IslandUpgrades", at);
                config.Areas.push_back(std::move(area));
            }
        }
        islands.push_back(std::move(config));
    }
    return islands;
}

// A key of two numbers gets flat tangents: [[0, 0], [1, 1, 2, 0]] gives a first key with both
// tangents 0 and a second with in-tangent 2 and out-tangent 0. An empty list gives a curve without
// keys.
engine::AnimationCurve Curve(const Json& value, const std::string& what) {
    // [[time, value], ...] or [[time, value, inTangent, outTangent], ...]
    if (!value.is_array()) ConfigJson::Fail(what, "a list of keys [time, value]", value);
    std::vector<engine::Keyframe> keys;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::vector<float> key = ConfigJson::Numbers<float>(value[i], At(what, i));
        // Three numbers are refused too, so a key cannot give one tangent without the other.
        if (key.size() != 2 && key.size() != 4) ConfigJson::Fail(At(what, i), "[time, value]", value[i]);
        keys.emplace_back(key[0], key[1], key.size() == 4 ? key[2] : 0.0f, key.size() == 4 ? key[3] : 0.0f);
    }
    return engine::AnimationCurve(std::move(keys));
}

void ReadCurve(const Json& data, const char* name, engine::AnimationCurve& field) {
    if (const Json* value = Member(data, name)) field = Curve(*value, name);
}

// Without the member the field keeps its pointer, which is null by default, so the sound getters
// can return null.
void ReadClip(const Json& data, const char* name, std::shared_ptr<engine::AudioClip>& field) {
    if (const Json* value = Member(data, name))
        field = engine::AudioClip::Create(ConfigJson::String(*value, name), 0.5f);
}

// Extra entries are allowed; only too few fail. With needed at 3 and count at 2, the message asks
// for indexes up to 2 and says there are 2 entries. When needed is 0 the test cannot fail, so
// needed - 1 does not wrap around.
void CheckCount(const std::string& what, std::size_t count, std::size_t needed, const std::string& covering) {
    if (count < needed)
        ConfigJson::Fail(what, "needs an entry for every " + covering + " index up to " + std::to_string(needed - 1) +
                                   ", but it has " + std::to_string(count));
}

// Zero is accepted. The isfinite test is needed for NaN as well as infinity, because NaN < 0 is
// false and would otherwise pass.
void CheckNonNegative(const std::string& what, double value) {
    if (!std::isfinite(value) || value < 0)
        ConfigJson::Fail(what, "a finite number of at least 0 was expected, not " + std::to_string(value));
}

template <class T>
void CheckAllNonNegative(const std::string& what, const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) CheckNonNegative(At(what, i), static_cast<double>(values[i]));
}

// An empty list is fine, but each structure in a list must have at least one level.
template <class TStructure>
void CheckStructures(const std::vector<TStructure>& list, const std::string& what) {
    if (list.size() > static_cast<std::size_t>(PrefabIdleConfig::MaxAreasOrStructures))
        ConfigJson::Fail(what,
                         "may hold at most " + std::to_string(PrefabIdleConfig::MaxAreasOrStructures) + " entries");
    for (std::size_t s = 0; s < list.size(); ++s)
        if (list[s].Levels.empty()) ConfigJson::Fail(At(what, s) + ".Levels", "needs at least one level");
}

}  // namespace

// Writes into config as it goes, so a throw part-way leaves the members already read changed; a
// config whose Read failed should not be used. Members missing from the data keep what config held
// before. The defaults alone do not pass the final check, since they hold no unlock views.
void PrefabIdleConfig::Read(PrefabIdleConfig& config, const Json& data) {
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
    ReadNumbers(data, "ExperienceBase", config._experienceBase);
    ConfigJson::Read(data, "CollectAllMultiplier", config._collectAllMultiplier);
    ConfigJson::Read(data, "MinLevelForIdleWorld", config._minLevelForIdleWorld);
    ReadNumbers(data, "IdleCooldownInSeconds", config._idleCooldownInSeconds);
    ConfigJson::Read(data, "MaxBuildingVisuals", config._maxBuildingVisuals);
    if (const Json* islands = Member(data, "IdleIslands")) config._idleIslands = Islands(*islands);
    ConfigJson::Read(data, "BaseValue", config._baseValue);
    ConfigJson::Read(data, "Difficulty", config._difficulty);
    ConfigJson::Read(data, "DecorationExp", config._decorationExp);
    if (const Json* starts = Member(data, "LevelMultiplierStart")) {
        if (!starts->is_array()) ConfigJson::Fail("LevelMultiplierStart", "a list of islands", *starts);
        // The list is emptied first so that the file's entries replace the old ones instead of
        // following them.
        config._levelMultiplierStart.clear();
        for (std::size_t i = 0; i < starts->size(); ++i) {
            const std::string what = At("LevelMultiplierStart", i);
            const Json& island = (*starts)[i];
            // The namespace is needed because inside this class the plain name IslandMultiplier
            // means the getter.
            corvane::IslandMultiplier multiplier;
            // An island may be a bare list or an object: [1, 2] and {"Multiplier": [1, 2]} give
            // the same result. Only the path named in an error differs.
            if (island.is_array())
                multiplier.Multiplier = ConfigJson::Numbers<int32_t>(island, what);
            else
                multiplier.Multiplier = ConfigJson::Numbers<int32_t>(
                    ConfigJson::Require(island, "Multiplier", what + "."), what + ".Multiplier");
            config._levelMultiplierStart.push_back(std::move(multiplier));
        }
    }
    ReadNumbers(data, "IslandMultiplier", config._islandMultiplier);
    ReadNumbers(data, "AreaMultiplier", config._areaMultiplier);
    ReadNumbers(data, "BuildingExp", config._buildingExp);
    if (const Json* views = Member(data, "IslandUnlockViews")) {
        if (!views->is_array()) ConfigJson::Fail("IslandUnlockViews", "a list of unlock views", *views);
        config._islandUnlockViews.clear();
        for (std::size_t i = 0; i < views->size(); ++i) {
            const std::string what = At("IslandUnlockViews", i);
            IdleIslandUnlockViewConfig view;
            // Type and View are both required in each entry, unlike the members of an island,
            // which may be left out.
            view.Type = UnlockType(ConfigJson::Require((*views)[i], "Type", what + "."), what + ".Type");
            view.View = engine::AssetReference(
                ConfigJson::String(ConfigJson::Require((*views)[i], "View", what + "."), what + ".View"));
            config._islandUnlockViews.push_back(std::move(view));
        }
    }
    ConfigJson::Read(data, "CameraOffset", config._cameraOffset);
    if (const Json* materials = Member(data, "BuildingMaterials")) {
        config._buildingMaterials.clear();
        // The file supplies only names; all materials are constructed with the same argument and
        // then named. A name listed twice yields two separate objects, so changing one does not
        // affect the other.
        for (const std::string& name : ConfigJson::Strings(*materials, "BuildingMaterials")) {
            auto material = std::make_shared<engine::Material>("Universal Render Pipeline/Lit");
            material->name = name;
            config._buildingMaterials.push_back(std::move(material));
        }
    }
    if (const Json* colors = Member(data, "BuildingColors")) {
        // The list must be an array, and the order of its entries is kept.
        if (!colors->is_array()) ConfigJson::Fail("BuildingColors", "a list of colours", *colors);
        config._buildingColors.clear();
        for (std::size_t i = 0; i < colors->size(); ++i)
            config._buildingColors.push_back(ConfigJson::Color((*colors)[i], At("BuildingColors", i)));
    }
    ConfigJson::Read(data, "BuildingZoomOnFocus", config._buildingZoomOnFocus);
    ConfigJson::Read(data, "StructureZoomOnLevelUp", config._structureZoomOnLevelUp);
    ConfigJson::Read(data, "IdleBuildingSpawnScaleDuration", config._idleBuildingSpawnScaleDuration);
    ReadCurve(data, "IdleBuildingSpawnScaleCurve", config._idleBuildingSpawnScaleCurve);
    ConfigJson::Read(data, "IslandUnlockAnimationDuration", config._islandUnlockAnimationDuration);
    ReadCurve(data, "IslandUnlockAnimationYScaleCurve", config._islandUnlockAnimationYScaleCurve);
    ReadCurve(data, "IslandUnlockAnimationXZScaleCurve", config._islandUnlockAnimationXZScaleCurve);
    ConfigJson::Read(data, "BuildingAnimationDuration", config._buildingAnimationDuration);
    ConfigJson::Read(data, "BuildingAnimationYStartScale", config._buildingAnimationYStartScale);
    ConfigJson::Read(data, "BuildingAnimationYEndScale", config._buildingAnimationYEndScale);
    ConfigJson::Read(data, "BuildingAnimationXZStartScale", config._buildingAnimationXZStartScale);
    ConfigJson::Read(data, "BuildingAnimationXZEndScale", config._buildingAnimationXZEndScale);
    ReadCurve(data, "BuildingAnimationYScaleCurve", config._buildingAnimationYScaleCurve);
    ReadCurve(data, "BuildingAnimationXZScaleCurve", config._buildingAnimationXZScaleCurve);
    ReadClip(data, "SfxLevelUp", config._sfxLevelUp);
    ReadClip(data, "SfxBuildStructure", config._sfxBuildStructure);
    ReadClip(data, "SfxUpgradeStructure", config._sfxUpgradeStructure);
    ReadClip(data, "SfxCollectArea", config._sfxCollectArea);
    // This must stay last: the size checks compare tables that are read at different points above.
    config.Validate();
}

// Stops at the first fault, so a file with several shows them one at a time. It changes nothing
// and can be run again after the setters have been used.
void PrefabIdleConfig::Validate() const {
    if (_experienceBase.empty()) ConfigJson::Fail("ExperienceBase", "needs at least one entry");
    // Each step must be at least 1, but the steps need not rise from one entry to the next.
    for (std::size_t i = 0; i < _experienceBase.size(); ++i)
        if (_experienceBase[i] < 1)
            ConfigJson::Fail(At("ExperienceBase", i),
                             "at least 1 was expected, not " + std::to_string(_experienceBase[i]));
    if (_maxBuildingVisuals < 1)
        ConfigJson::Fail("MaxBuildingVisuals", "at least 1 was expected, not " + std::to_string(_maxBuildingVisuals));
    CheckNonNegative("CollectAllMultiplier", _collectAllMultiplier);
    CheckNonNegative("BaseValue", _baseValue);
    CheckNonNegative("Difficulty", _difficulty);
    CheckNonNegative("DecorationExp", _decorationExp);
    CheckAllNonNegative("IdleCooldownInSeconds", _idleCooldownInSeconds);
    CheckAllNonNegative("IslandMultiplier", _islandMultiplier);
    CheckAllNonNegative("AreaMultiplier", _areaMultiplier);
    CheckAllNonNegative("BuildingExp", _buildingExp);
    // This checks the values in every row, including rows beyond the last island; whether there
    // are enough rows is checked below.
    for (std::size_t i = 0; i < _levelMultiplierStart.size(); ++i)
        CheckAllNonNegative(At("LevelMultiplierStart", i) + ".Multiplier", _levelMultiplierStart[i].Multiplier);

    if (_idleIslands.size() > static_cast<std::size_t>(MaxIslands))
        ConfigJson::Fail("IdleIslands", "may hold at most " + std::to_string(MaxIslands) + " islands");
    // This has to precede the loop, which indexes _levelMultiplierStart by island without a test
    // of its own.
    CheckCount("LevelMultiplierStart", _levelMultiplierStart.size(), _idleIslands.size(), "island");
    CheckCount("IslandMultiplier", _islandMultiplier.size(), _idleIslands.size(), "island");
    // Ends as the area count of the largest island. With islands of 2 and 4 areas it is 4, so the
    // tables indexed by area alone need at least 4 entries.
    std::size_t areasUsed = 0;
    for (std::size_t i = 0; i < _idleIslands.size(); ++i) {
        const IdleIslandConfig& island = _idleIslands[i];
        const std::string what = At("IdleIslands", i);
        CheckNonNegative(what + ".UnlockAmountRequired", island.UnlockAmountRequired);
        if (island.Areas.size() > static_cast<std::size_t>(MaxAreasOrStructures))
            ConfigJson::Fail(what + ".Areas", "may hold at most " + std::to_string(MaxAreasOrStructures) + " areas");
        areasUsed = std::max(areasUsed, island.Areas.size());
        // Unlike those shared tables, each island's multiplier row has to cover only its own
        // areas.
        CheckCount(At("LevelMultiplierStart", i) + ".Multiplier", _levelMultiplierStart[i].Multiplier.size(),
                   island.Areas.size(), "area");
        for (std::size_t a = 0; a < island.Areas.size(); ++a) {
            const std::string at = At(what + ".Areas", a);
            CheckStructures(island.Areas[a].Buildings, at + ".Buildings");
            CheckStructures(island.Areas[a].Decorations, at + ".Decorations");
            CheckStructures(island.Areas[a].IslandUpgrades, at + ".IslandUpgrades");
        }
    }
    // These three are checked after the loop because areasUsed is final only then. With no
    // islands, or none with areas, they may be empty.
    CheckCount("AreaMultiplier", _areaMultiplier.size(), areasUsed, "area");
    CheckCount("BuildingExp", _buildingExp.size(), areasUsed, "area");
    CheckCount("IdleCooldownInSeconds", _idleCooldownInSeconds.size(), areasUsed, "area");
    // At least one view of this type is required even when no island has it; a missing "Level"
    // view is not reported.
    bool comingSoon = false;
    for (const IdleIslandUnlockViewConfig& view : _islandUnlockViews)
        comingSoon = comingSoon || view.Type == IdleIslandUnlockType::ComingSoon;
    if (!comingSoon) ConfigJson::Fail("IslandUnlockViews", "needs an entry of type \"ComingSoon\"");
}

// Touches only the minimum level and does not run Validate, which has no check on that value
// anyway.
void PrefabIdleConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Idle_MinLevelForIdleWorld", "minLevelForIdleWorld", _minLevelForIdleWorld);
}

}  // namespace corvane
