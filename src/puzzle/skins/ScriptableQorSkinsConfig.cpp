/*
 * Turns the skin catalogue's JSON into typed records and later checks it against the screen
 * settings. Read fills a local catalogue in a fixed order: block skins, environment skins, the
 * joined list with its checks on ids and defaults, then the pages, which are tested against the
 * types found in that list. A broken rule goes to ConfigJson::Fail with the path of the entry, and
 * config is written to after the last check. CheckTemplates works on a catalogue already read and
 * returns its error as text.
 */
#include "puzzle/skins/ScriptableQorSkinsConfig.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Resources.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"
#include "puzzle/skins/EnvironmentTemplates.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "puzzle/skins/SkinType.hpp"
#include "services/config/ConfigJson.hpp"
#include "services/config/ISkinConfig.hpp"

namespace Qor {

namespace {

using corvane::ConfigJson;
using Json = nlohmann::json;

// Length that the Colors, Textures and Mesh lists of a block skin must have, so that one index
// stands for the same occupant in all three.
constexpr std::size_t BlockEntries = 4;

// A named resource of type T; "" is none, an unknown name is an error of the member.
template <class T>
std::shared_ptr<T> Named(const Json& value, const std::string& what, const char* kind) {
    const std::string name = ConfigJson::String(value, what);
    // Null means "none" to the caller. A name that finds nothing fails below instead, so the two
    // cases cannot be confused.
    if (name.empty()) return nullptr;
    std::shared_ptr<T> found = engine::Resources::Load<T>(name);
    if (!found) ConfigJson::Fail(what, std::string("no ") + kind + " is named \"" + name + "\"");
    return found;
}

// A missing member gives null, while one that is present has to be an object with a Color.
// contains comes first because operator[] on a const Json needs the key to exist.
std::shared_ptr<engine::Material> ReadMaterial(const Json& data, const char* name, const std::string& at) {
    if (!data.contains(name)) return nullptr;
    const std::string what = at + name;
    const Json& value = data[name];
    if (!value.is_object()) ConfigJson::Fail(what, "an object {\"Color\": [r, g, b, a]}", value);
    auto material = std::make_shared<engine::Material>();
    material->name = what;
    material->SetColor(ConfigJson::Color(ConfigJson::Require(value, "Color", what + "."), what + ".Color"));
    return material;
}

// Fills the members common to both kinds of skin. The path in at has to end in a dot, since member
// names are appended to it as they stand. A missing optional number or flag leaves the value the
// record was constructed with.
void ReadRecord(corvane::SkinData& skin, const Json& data, const std::string& at,
                std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    // The path without its final dot names the entry itself. This test also covers the callers,
    // which use contains on the same entry once ReadRecord has returned.
    if (!data.is_object()) ConfigJson::Fail(at.substr(0, at.size() - 1), "a skin object", data);
    skin.Id = ConfigJson::String(ConfigJson::Require(data, "Id", at), at + "Id");
    if (skin.Id.empty()) ConfigJson::Fail(at + "Id", "a skin needs an id");
    skin.LocalizedName = ConfigJson::String(ConfigJson::Require(data, "LocalizedName", at), at + "LocalizedName");
    const auto way = ConfigJson::Number<int32_t>(ConfigJson::Require(data, "UnlockType", at), at + "UnlockType");
    // The range is tested on the plain number before the cast, so that no value outside it becomes
    // a SkinUnlockType.
    if (way < -1 || way > 10) ConfigJson::Fail(at + "UnlockType", "an unlock way from -1 to 10", data["UnlockType"]);
    skin.UnlockType = static_cast<corvane::SkinUnlockType>(way);
    if (data.contains("UnlockOrder"))
        skin.UnlockOrder = ConfigJson::Number<int32_t>(data["UnlockOrder"], at + "UnlockOrder");
    if (data.contains("UnlockedByDefault"))
        skin.UnlockedByDefault = ConfigJson::Bool(data["UnlockedByDefault"], at + "UnlockedByDefault");
    if (data.contains("DisplayOrder"))
        skin.DisplayOrder = ConfigJson::Number<int32_t>(data["DisplayOrder"], at + "DisplayOrder");
    if (data.contains("Price")) skin.Price = ConfigJson::Number<float>(data["Price"], at + "Price");
    // The record gets a raw pointer, and the shared pointer pushed into sprites is what keeps the
    // sprite alive behind it, so the two must be kept together. Growth of the vector does no harm,
    // because the pointer is to the sprite and not to a vector element.
    const auto sprite = [&](const char* name) -> engine::Sprite* {
        if (!data.contains(name)) return nullptr;
        std::shared_ptr<engine::Sprite> found = Named<engine::Sprite>(data[name], at + name, "sprite");
        if (found) sprites.push_back(found);
        return found.get();
    };
    skin.Icon = sprite("Icon");
    skin.ProgressIconOverride = sprite("ProgressIconOverride");
}

// Reads a required list of fixed length, passing each element to read with its own indexed path.
// Nothing is padded or cut: with a count of 4, lists of 3 and of 5 both fail.
template <class T, class F>
std::vector<T> Entries(const Json& data, const std::string& at, const char* name, std::size_t count, F read) {
    const std::string what = at + name;
    const Json& list = ConfigJson::Require(data, name, at);
    if (!list.is_array() || list.size() != count)
        ConfigJson::Fail(what, "a list of exactly " + std::to_string(count) + " entries, one per block colour", list);
    std::vector<T> entries;
    for (std::size_t i = 0; i < count; ++i) entries.push_back(read(list[i], ConfigJson::Item(what, i)));
    return entries;
}

}  // namespace

void ScriptableQorSkinsConfig::Read(ScriptableQorSkinsConfig& config, const Json& data) {
    if (!data.is_object()) throw std::runtime_error("the data is not a JSON object");
    ScriptableQorSkinsConfig read;

    const Json& placeables = ConfigJson::Require(data, "PlaceableSkins");
    if (!placeables.is_array()) ConfigJson::Fail("PlaceableSkins", "a list of block skins", placeables);
    for (std::size_t i = 0; i < placeables.size(); ++i) {
        const std::string at = ConfigJson::Item("PlaceableSkins", i) + ".";
        auto skin = std::make_shared<PlaceableSkinData>();
        ReadRecord(*skin, placeables[i], at, read._sprites);
        const Json& entry = placeables[i];
        skin->Colors =
            Entries<engine::Color>(entry, at, "Colors", BlockEntries,
                                   [](const Json& v, const std::string& w) { return ConfigJson::Color(v, w); });
        skin->Textures = Entries<std::shared_ptr<engine::Texture2D>>(
            entry, at, "Textures", BlockEntries,
            [](const Json& v, const std::string& w) { return Named<engine::Texture2D>(v, w, "texture"); });
        skin->Mesh = Entries<std::shared_ptr<engine::Mesh>>(
            entry, at, "Mesh", BlockEntries,
            [](const Json& v, const std::string& w) { return Named<engine::Mesh>(v, w, "mesh"); });
        // MovesIcon is a shared pointer in the record itself, so it is not added to _sprites as
        // Icon is.
        if (entry.contains("MovesIcon"))
            skin->MovesIcon = Named<engine::Sprite>(entry["MovesIcon"], at + "MovesIcon", "sprite");
        read._placeableSkins.push_back(skin);
    }

    const Json& environments = ConfigJson::Require(data, "EnvironmentSkins");
    if (!environments.is_array()) ConfigJson::Fail("EnvironmentSkins", "a list of environment skins", environments);
    for (std::size_t i = 0; i < environments.size(); ++i) {
        const std::string at = ConfigJson::Item("EnvironmentSkins", i) + ".";
        auto skin = std::make_shared<EnvironmentSkinData>();
        ReadRecord(*skin, environments[i], at, read._sprites);
        const Json& entry = environments[i];
        // A missing member and an empty name both leave EnvironmentView as the record was
        // constructed; an unknown name is an error.
        if (entry.contains("EnvironmentView")) {
            const std::string name = ConfigJson::String(entry["EnvironmentView"], at + "EnvironmentView");
            if (!name.empty()) {
                skin->EnvironmentView = EnvironmentTemplates::Get(name);
                if (skin->EnvironmentView == nullptr)
                    ConfigJson::Fail(at + "EnvironmentView", "no environment is named \"" + name + "\"");
            }
        }
        skin->GroundMaterial = ReadMaterial(entry, "GroundMaterial", at);
        skin->GridMaterial = ReadMaterial(entry, "GridMaterial", at);
        if (entry.contains("OpaqueButtons"))
            skin->OpaqueButtons = ConfigJson::Bool(entry["OpaqueButtons"], at + "OpaqueButtons");
        read._environmentSkins.push_back(skin);
    }

    for (const auto& skin : read._placeableSkins) read._skins.push_back(skin);
    for (const auto& skin : read._environmentSkins) read._skins.push_back(skin);
    std::vector<std::string> types;
    for (std::size_t i = 0; i < read._skins.size(); ++i) {
        const corvane::SkinData& skin = *read._skins[i];
        // Each skin is compared with those before it in the joined list, so a block skin and an
        // environment skin cannot share an id either.
        for (std::size_t j = 0; j < i; ++j)
            if (read._skins[j]->Id == skin.Id) ConfigJson::Fail("skin \"" + skin.Id + "\"", "the id is used twice");
        if (std::find(types.begin(), types.end(), skin.Type()) == types.end()) types.push_back(skin.Type());
    }
    // The loop runs over types that some skin reports, so an empty list of environments passes it.
    // A page asking for that type is then refused below.
    for (const std::string& type : types) {
        const bool any = std::any_of(read._skins.begin(), read._skins.end(), [&type](const auto& skin) {
            return skin->Type() == type && skin->UnlockedByDefault;
        });
        if (!any)
            ConfigJson::Fail(type == SkinType::Placeable ? "PlaceableSkins" : "EnvironmentSkins",
                             "no skin of the type " + type + " is unlocked by default");
    }

    const Json& pages = ConfigJson::Require(data, "SkinPages");
    if (!pages.is_array()) ConfigJson::Fail("SkinPages", "a list of pages", pages);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string at = ConfigJson::Item("SkinPages", i) + ".";
        corvane::SkinPage page;
        page.LocalizedName =
            ConfigJson::String(ConfigJson::Require(pages[i], "LocalizedName", at), at + "LocalizedName");
        page.Type = ConfigJson::String(ConfigJson::Require(pages[i], "Type", at), at + "Type");
        if (std::find(types.begin(), types.end(), page.Type) == types.end())
            ConfigJson::Fail(at + "Type", "no skin has the type \"" + page.Type + "\"");
        if (pages[i].contains("PageIcon")) {
            std::shared_ptr<engine::Sprite> icon =
                Named<engine::Sprite>(pages[i]["PageIcon"], at + "PageIcon", "sprite");
            if (icon) read._sprites.push_back(icon);
            page.PageIcon = icon.get();
        }
        page.Skins.SkinUnlock =
            ConfigJson::Numbers<int32_t>(ConfigJson::Require(pages[i], "SkinUnlock", at), at + "SkinUnlock");
        // An entry is one less than the way it stands for: -1 means way 0 and 9 means way 10, the
        // highest ReadRecord accepts. A skin whose UnlockType is -1 therefore cannot be matched by
        // a page entry.
        for (std::size_t j = 0; j < page.Skins.SkinUnlock.size(); ++j)
            if (page.Skins.SkinUnlock[j] < -1 || page.Skins.SkinUnlock[j] > 9)
                ConfigJson::Fail(ConfigJson::Item(at + "SkinUnlock", j), "an unlock way minus one, from -1 to 9");
        read._skinPages.push_back(std::move(page));
    }
    // Only a catalogue that passed every rule replaces what the asset holds.
    config._skinPages = std::move(read._skinPages);
    config._placeableSkins = std::move(read._placeableSkins);
    config._environmentSkins = std::move(read._environmentSkins);
    config._skins = std::move(read._skins);
    // The old sprites are let go last, after the old pages and skins that held raw pointers to
    // them have been replaced.
    config._sprites = std::move(read._sprites);
}

std::string ScriptableQorSkinsConfig::CheckTemplates(const corvane::ISkinConfig& settings) const {
    for (std::size_t i = 0; i < _skinPages.size(); ++i) {
        for (const int32_t entry : _skinPages[i].Skins.SkinUnlock) {
            const auto way = static_cast<corvane::SkinUnlockType>(entry + 1);
            // A template is demanded when a skin of the page's own type has this way. Entry 3
            // stands for way 4: if no skin of that type has UnlockType 4, the entry is passed over
            // even without a template.
            const bool shown = std::any_of(_skins.begin(), _skins.end(), [&](const auto& skin) {
                return skin->Type() == _skinPages[i].Type && skin->UnlockType == way;
            });
            if (!shown) continue;
            const auto& templates = settings.SelectionTemplates();
            const bool found = std::any_of(templates.begin(), templates.end(),
                                           [way](const corvane::SkinScreenViewConfig& t) { return t.Type == way; });
            if (!found)
                return "SkinPages[" + std::to_string(i) + "] lists the unlock way " + std::to_string(entry + 1) +
                       ", which has no cell template in SelectionTemplates";
        }
        // The Instagram cell joins the first page beside its first Level row.
        if (i == 0) {
            // The page's entries are not consulted here: one Instagram skin of either type is
            // enough to require the template, whether or not a page lists that way.
            const bool instagram = std::any_of(_skins.begin(), _skins.end(), [](const auto& skin) {
                return skin->UnlockType == corvane::SkinUnlockType::Instagram;
            });
            const auto& templates = settings.SelectionTemplates();
            if (instagram &&
                std::none_of(templates.begin(), templates.end(), [](const corvane::SkinScreenViewConfig& t) {
                    return t.Type == corvane::SkinUnlockType::Instagram;
                }))
                return "the Instagram skin has no cell template in SelectionTemplates";
        }
    }
    return {};
}

}  // namespace Qor
