/*
 * Loads assets by address from a JSON catalog and shares each one through a reference count. The
 * catalog fills the entry table, while registered builders and readers turn entries into
 * GameObject templates. Acquire finds the entry, builds the template on first use and counts a
 * reference; ReleaseAsset gives one back and destroys the template with the last. InstantiateAsync
 * posts work that copies a template and holds one reference until the copy is released. All of it
 * shares one static state without a lock.
 */
#include "engine/addressables/Addressables.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "async/Scheduler.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/JsonNumber.hpp"
#include "engine/Object.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/RemoteProviderException.hpp"
#include "engine/addressables/SpriteAsset.hpp"
#include "engine/addressables/TextAsset.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

struct CatalogEntry {
    ResourceLocation Location;
    // The address when the catalog gives no name. It names the built object and, for a prefab,
    // selects the builder.
    std::string Name;
    std::string Type;  // configuration kind
    std::string File;  // absolute path of a data file
};

// A template under the hidden holder and the number of Acquire calls not yet matched by
// ReleaseAsset.
struct LoadedAsset {
    ObjectRef<GameObject> Object;
    int References = 0;
};

// Ties a copy to the operation that made it. The reference is weak so that the record does not
// keep the operation alive; Address lets the asset be given back once the operation is gone.
struct InstanceRecord {
    std::weak_ptr<addressables_detail::OperationState<GameObject*>> Operation;
    std::string Address;
};

struct AddressablesState {
    bool Initialized = false;
    std::string CatalogPath;
    std::vector<CatalogEntry> Entries;
    // Address to index in Entries. The two are replaced together, or the indexes would point at
    // the wrong entries.
    std::unordered_map<std::string, std::size_t> ByAddress;
    std::map<std::string, std::string> BundlePacks;
    // An empty path may be stored; GetAssetPackPath answers the same for it as for an unknown
    // pack.
    std::map<std::string, std::optional<std::string>> PackPaths;
    std::unordered_map<std::string, Addressables::PrefabBuilder> Prefabs;
    // Names in Prefabs whose root object needs a RectTransform.
    std::unordered_set<std::string> UiPrefabs;
    std::unordered_map<std::string, Addressables::ConfigReader> Configs;
    std::unordered_map<std::string, LoadedAsset> Loaded;
    // Successful builds per address. Releasing an asset does not lower the number.
    std::unordered_map<std::string, int> Builds;
    struct InjectedFailure {
        Addressables::FailureKind Kind = Addressables::FailureKind::Error;
        int Remaining = -1;  // loads still to fail (-1: every load)
    };
    // Keyed by address or by label; one label can make many assets fail.
    std::map<std::string, InjectedFailure> Failures;
    // The pointer is only a key to find the record and may outlive its object, so it must not be
    // followed.
    std::unordered_map<const GameObject*, InstanceRecord> Instances;
    ObjectRef<GameObject> Holder;
    std::string CatalogError;  // why the last catalog could not be loaded
};

// Made on first use, so registrations that run during static initialization find it ready.
AddressablesState& State() {
    static AddressablesState state;
    return state;
}

// Throws for an unknown address, unlike Locate. The reference points into Entries and ends with
// the next catalog load or Reset.
const CatalogEntry& EntryOf(const std::string& address) {
    const AddressablesState& state = State();
    const auto found = state.ByAddress.find(address);
    if (found == state.ByAddress.end())
        throw std::out_of_range("Addressables: no asset is known under the key '" + address + "'");
    return state.Entries[found->second];
}

// Members of a catalog entry. `fallback` null: the member is required. Errors name the member.
std::string CatalogText(const nlohmann::json& object, const char* name, const std::string& at,
                        const std::string* fallback) {
    if (!object.contains(name)) {
        if (fallback) return *fallback;
        throw std::runtime_error("member \"" + at + "." + name + "\" is missing");
    }
    // A member that is present but null is an error too; the fallback serves only an absent one.
    const nlohmann::json& value = object[name];
    if (!value.is_string()) throw std::runtime_error("member \"" + at + "." + name + "\": a string was expected");
    return value.get<std::string>();
}

// An absent list counts as empty, but one wrong element rejects the whole list and is named by its
// index.
std::vector<std::string> CatalogTexts(const nlohmann::json& object, const char* name, const std::string& at) {
    std::vector<std::string> texts;
    if (!object.contains(name)) return texts;
    const nlohmann::json& list = object[name];
    if (!list.is_array())
        throw std::runtime_error("member \"" + at + "." + name + "\": a list of strings was expected");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string())
            throw std::runtime_error("member \"" + at + "." + name + "[" + std::to_string(i) +
                                     "]\": a string was expected");
        texts.push_back(list[i].get<std::string>());
    }
    return texts;
}

// A download size: a whole number of bytes from 0 up, 0 when absent.
std::int64_t CatalogSize(const nlohmann::json& object, const std::string& at) {
    // Bundle values arrive here unchecked. Without this test a bare number would have no
    // "downloadSize" member and pass as size 0.
    if (!object.is_object()) throw std::runtime_error("member \"" + at + "\": an object was expected");
    if (!object.contains("downloadSize")) return 0;
    const std::optional<std::int64_t> size = JsonNumber::Get<std::int64_t>(object["downloadSize"]);
    if (!size || *size < 0)
        throw std::runtime_error("member \"" + at + ".downloadSize\": a whole number of bytes from 0 to " +
                                 std::to_string(std::numeric_limits<std::int64_t>::max()) + " was expected");
    return *size;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, without line-ending conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Addressables: cannot read '" + path + "'");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tests the address first, then the labels in catalog order, and throws at the first match, so one
// load uses up one injected failure at most.
void ThrowInjected(const CatalogEntry& entry) {
    AddressablesState& state = State();
    auto check = [&](const std::string& key) {
        const auto found = state.Failures.find(key);
        if (found == state.Failures.end()) return;
        // Copied because the next line may erase the element that found points to.
        const Addressables::FailureKind kind = found->second.Kind;
        // With Remaining 2, the first load leaves 1, the second reaches 0 and removes the entry,
        // and the third succeeds. -1 is not above 0, so it is neither counted down nor removed.
        if (found->second.Remaining > 0 && --found->second.Remaining == 0) state.Failures.erase(found);
        const std::string message = "Addressables: loading '" + entry.Location.PrimaryKey + "' failed";
        if (kind == Addressables::FailureKind::Remote) throw RemoteProviderException(message);
        throw std::runtime_error(message);
    };
    check(entry.Location.PrimaryKey);
    for (const std::string& label : entry.Location.Labels) check(label);
}

// The hidden, inactive parent of every loaded asset, so the templates never run callbacks of their own.
GameObject& Holder() {
    AddressablesState& state = State();
    // Made on first need, and made again if the earlier holder has been destroyed.
    if (!state.Holder) {
        GameObject* holder = GameObject::Create("Addressables");
        holder->SetActive(false);
        Object::DontDestroyOnLoad(holder);
        state.Holder = holder;
    }
    return *state.Holder;
}

// A configuration reader's error (a member of the wrong form, a number out of range) becomes a load error
// that names the file; a JSON library error that a reader lets through is caught here too.
void ReadConfig(const CatalogEntry& entry, const Addressables::ConfigReader& reader, GameObject& root,
                const nlohmann::json& data) {
    try {
        reader(root, data);
    } catch (const std::exception& error) {
        throw std::runtime_error("Addressables: the configuration '" + entry.File + "' (" + entry.Location.PrimaryKey +
                                 ") cannot be read: " + error.what());
    }
}

// Works in two steps: find the builder or reader and read the file, then create the object and
// fill it. The kind decides which of builder, reader and sprite is set; with none of them set, the
// asset is text. The caller does the caching and reference counting.
GameObject& Build(const CatalogEntry& entry) {
    AddressablesState& state = State();
    const std::string& kind = entry.Location.ResourceType;
    // Data is read before any object is made, so a failure leaves nothing behind.
    nlohmann::json data;
    std::string text;
    std::optional<SpriteAsset::Image> sprite;
    // Pointers into the registration maps. An unordered_map keeps its elements in place when it
    // grows, so a builder may register further names while it runs.
    const Addressables::PrefabBuilder* builder = nullptr;
    const Addressables::ConfigReader* reader = nullptr;
    if (kind == "prefab") {
        const auto found = state.Prefabs.find(entry.Name);
        if (found == state.Prefabs.end())
            throw std::runtime_error("Addressables: no builder is registered for the prefab '" + entry.Name + "'");
        builder = &found->second;
    } else if (kind == "config") {
        const auto found = state.Configs.find(entry.Type);
        if (found == state.Configs.end())
            throw std::runtime_error("Addressables: no reader is registered for the configuration type '" + entry.Type +
                                     "'");
        reader = &found->second;
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next line turns into an error that names the file.
        data = nlohmann::json::parse(ReadFile(entry.File), nullptr, false);
        if (data.is_discarded()) throw std::runtime_error("Addressables: '" + entry.File + "' is not valid JSON");
    } else if (kind == "text") {
        text = ReadFile(entry.File);
    } else if (kind == "sprite") {
        sprite = SpriteAsset::ReadFile(entry.File);
    } else {
        throw std::runtime_error("Addressables: unknown asset kind '" + kind + "'");
    }

    GameObject* root = state.UiPrefabs.count(entry.Name) != 0 ? GameObject::CreateWith<RectTransform>(entry.Name)
                                                              : GameObject::Create(entry.Name);
    // Attach to the inactive holder before any component is added, so that nothing on the template
    // starts running. The false keeps the local values as they are.
    root->transform().SetParent(&Holder().transform(), false);
    try {
        if (builder)
            (*builder)(*root);
        else if (reader)
            ReadConfig(entry, *reader, *root, data);
        else if (sprite)
            root->AddComponent<SpriteAsset>(*sprite);
        else
            root->AddComponent<TextAsset>(std::move(text));
    } catch (...) {
        // Remove the half-filled object at once, so that a failed build leaves no child under the
        // holder.
        Object::DestroyImmediate(root);
        throw;
    }
    // Counted only here, after everything that can fail.
    ++state.Builds[entry.Location.PrimaryKey];
    return *root;
}

}  // namespace

namespace {

// Logs why a catalog cannot be loaded and keeps the reason for the error of InitializeAsync.
bool CatalogFailed(const std::string& message) {
    Console::LogError(message);
    State().CatalogError = message;
    // Lets a caller report the error and return false in a single statement.
    return false;
}

}  // namespace

// Hooks Reset into the shared static reset. The public calls that add state make this call first,
// so the hook is in place before there is anything to clear.
void Addressables::EnsureRegistered() {
    StaticReset::Register("engine.Addressables", [] { Addressables::Reset(); });
}

// Reports failure by its result and the log instead of an exception. The catalog's own folder
// becomes the base for the relative file paths in it.
bool Addressables::LoadCatalog(const std::string& path) {
    EnsureRegistered();
    std::string text;
    try {
        text = ReadFile(path);
    } catch (const std::exception& error) {
        return CatalogFailed(error.what());
    }
    const nlohmann::json catalog = nlohmann::json::parse(text, nullptr, false);
    if (catalog.is_discarded()) return CatalogFailed("Addressables: the catalog '" + path + "' is not valid JSON");
    return LoadCatalogFromJson(catalog, std::filesystem::path(path).parent_path().string(), path);
}

// No file stands behind this catalog, so error messages name it "(in memory)".
bool Addressables::LoadCatalogFromJson(const nlohmann::json& catalog, const std::string& baseDirectory) {
    return LoadCatalogFromJson(catalog, baseDirectory, "(in memory)");
}

bool Addressables::LoadCatalogFromJson(const nlohmann::json& catalog, const std::string& baseDirectory,
                                       const std::string& source) {
    EnsureRegistered();
    // Read everything into new tables first; a malformed catalog changes nothing.
    std::vector<CatalogEntry> entries;
    std::unordered_map<std::string, std::size_t> byAddress;
    std::map<std::string, std::string> packs;
    try {
        if (!catalog.is_object() || !catalog.contains("assets") || !catalog["assets"].is_array())
            throw std::runtime_error("a catalog is an object with an \"assets\" array");
        // The conditional yields a temporary, either a copy of the member or an empty object;
        // binding it to a const reference keeps it alive to the end of the try block.
        const nlohmann::json& bundles = catalog.contains("bundles") ? catalog["bundles"] : nlohmann::json::object();
        if (!bundles.is_object()) throw std::runtime_error("member \"bundles\": an object was expected");
        const nlohmann::json& assets = catalog["assets"];
        for (std::size_t i = 0; i < assets.size(); ++i) {
            const nlohmann::json& asset = assets[i];
            const std::string at = "assets[" + std::to_string(i) + "]";
            if (!asset.is_object()) throw std::runtime_error("member \"" + at + "\": an object was expected");
            CatalogEntry entry;
            entry.Location.PrimaryKey = CatalogText(asset, "address", at, nullptr);
            if (entry.Location.PrimaryKey.empty()) throw std::runtime_error("an asset has an empty address");
            entry.Name = CatalogText(asset, "name", at, &entry.Location.PrimaryKey);
            entry.Location.ResourceType = CatalogText(asset, "kind", at, nullptr);
            // Static because CatalogText takes the fallback by address; it makes "type" optional.
            static const std::string none;
            entry.Type = CatalogText(asset, "type", at, &none);
            if (asset.contains("file")) {
                const std::filesystem::path file = CatalogText(asset, "file", at, nullptr);
                // Normalizing first shows where a path really ends: "a/../b" becomes "b" and is
                // accepted, "a/../../b" becomes "../b" and is refused.
                if (file.is_absolute() || file.lexically_normal().string().rfind("..", 0) == 0)
                    throw std::runtime_error("the file of '" + entry.Location.PrimaryKey +
                                             "' leaves the catalog's folder");
                entry.File = (std::filesystem::path(baseDirectory) / file).lexically_normal().string();
                entry.Location.InternalId = entry.File;
            } else {
                // Without a file there is no path to identify the asset by, so the id is made from
                // the name.
                entry.Location.InternalId = "prefab:" + entry.Name;
            }
            entry.Location.Labels = CatalogTexts(asset, "labels", at);
            entry.Location.DownloadSize = CatalogSize(asset, at);
            for (const std::string& bundle : CatalogTexts(asset, "bundles", at)) {
                ResourceLocation dependency;
                dependency.PrimaryKey = bundle;
                dependency.InternalId = "bundles/" + bundle + ".bundle";
                dependency.ResourceType = "bundle";
                // A bundle that the "bundles" table does not list stays a dependency; only its
                // size is not set here.
                if (bundles.contains(bundle))
                    dependency.DownloadSize = CatalogSize(bundles[bundle], "bundles." + bundle);
                entry.Location.Dependencies.push_back(std::move(dependency));
            }
            // The size before the push is the index the entry is about to get: 2 for the third
            // asset. This must come before the move below, which empties the entry's key.
            if (!byAddress.emplace(entry.Location.PrimaryKey, entries.size()).second)
                throw std::runtime_error("the address '" + entry.Location.PrimaryKey + "' is listed twice");
            entries.push_back(std::move(entry));
        }
        if (catalog.contains("assetPacks")) {
            const nlohmann::json& list = catalog["assetPacks"];
            if (!list.is_object()) throw std::runtime_error("member \"assetPacks\": an object was expected");
            // Looks the value up again by its key, so that a pack name that is not a string gets
            // the same error text as other members.
            for (const auto& [bundle, pack] : list.items())
                packs[bundle] = CatalogText(list, bundle.c_str(), "assetPacks", nullptr);
        }
    } catch (const std::exception& error) {
        return CatalogFailed("Addressables: the catalog '" + source + "' is malformed: " + error.what());
    }
    // Reached only when the whole catalog has been accepted. Registrations, loaded templates and
    // their counts stay: an address that is still loaded keeps its old template until its last
    // reference is released.
    AddressablesState& state = State();
    state.Entries = std::move(entries);
    state.ByAddress = std::move(byAddress);
    state.BundlePacks = std::move(packs);
    state.Initialized = true;
    return true;
}

void Addressables::SetCatalogPath(std::string path) {
    EnsureRegistered();
    State().CatalogPath = std::move(path);
}

// Does nothing more when a catalog is already loaded, from a file or from memory. After a failure
// Initialized stays as it was, so a later call tries again.
AsyncOperationHandle<bool> Addressables::InitializeAsync() {
    EnsureRegistered();
    return Start<bool>("InitializeAsync", [](addressables_detail::OperationState<bool>& operation) {
        AddressablesState& state = State();
        if (!state.Initialized) {
            // A path from SetCatalogPath wins over the default place under the application's data
            // folder.
            const std::string path =
                state.CatalogPath.empty()
                    ? (std::filesystem::path(Application::dataPath()) / "addressables" / "catalog.json").string()
                    : state.CatalogPath;
            // LoadCatalog returns only false; CatalogFailed has kept the reason, which becomes the
            // error of this operation.
            if (!LoadCatalog(path)) throw std::runtime_error(state.CatalogError);
        }
        operation.Result = true;
    });
}

bool Addressables::IsInitialized() { return State().Initialized; }

void Addressables::RegisterPrefab(std::string name, PrefabBuilder builder) {
    EnsureRegistered();
    if (!builder) throw std::invalid_argument("Addressables: a prefab builder must not be empty");
    // Registering a name again as a plain prefab removes its earlier UI mark.
    State().UiPrefabs.erase(name);
    State().Prefabs[std::move(name)] = std::move(builder);
}

void Addressables::RegisterUiPrefab(std::string name, PrefabBuilder builder) {
    // This order matters: RegisterPrefab clears the UI mark, so the mark has to be set after it.
    // The name is copied here because it is still needed below.
    RegisterPrefab(name, std::move(builder));
    State().UiPrefabs.insert(std::move(name));
}

bool Addressables::HasPrefab(const std::string& name) {
    EnsureRegistered();
    return State().Prefabs.count(name) != 0;
}

// A second registration of the same type replaces the first reader.
void Addressables::RegisterConfig(std::string type, ConfigReader reader) {
    EnsureRegistered();
    if (!reader) throw std::invalid_argument("Addressables: a configuration reader must not be empty");
    State().Configs[std::move(type)] = std::move(reader);
}

// Gives the matching locations in catalog order. Only labels are compared, not addresses, and a
// label nobody carries gives an empty list rather than an error.
AsyncOperationHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(const std::string& label) {
    EnsureRegistered();
    return Start<std::vector<ResourceLocation>>(
        "LoadResourceLocationsAsync(" + label + ")",
        [label](addressables_detail::OperationState<std::vector<ResourceLocation>>& operation) {
            std::vector<ResourceLocation> locations;
            for (const CatalogEntry& entry : State().Entries) {
                const auto& labels = entry.Location.Labels;
                if (std::find(labels.begin(), labels.end(), label) != labels.end()) locations.push_back(entry.Location);
            }
            operation.Result = std::move(locations);
        });
}

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(const ResourceLocation& location) {
    EnsureRegistered();
    return Start<std::int64_t>("GetDownloadSizeAsync(" + location.PrimaryKey + ")",
                               [location](addressables_detail::OperationState<std::int64_t>& operation) {
                                   // Sizes are from 0 up (the catalog checks them); the sum stops at the
                                   // largest size instead of overflowing.
                                   constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
                                   // The asset's own size plus that of each direct dependency: 100
                                   // with bundles of 30 and 20 gives 150. Comparing with most -
                                   // size avoids an addition that could overflow.
                                   std::int64_t size = location.DownloadSize;
                                   for (const ResourceLocation& dependency : location.Dependencies)
                                       size = dependency.DownloadSize > most - size ? most
                                                                                    : size + dependency.DownloadSize;
                                   operation.Result = size;
                               });
}

// Only prepares the work and posts it; an unknown address or a failed build therefore shows up
// when the operation runs, not as an exception from this call. The copy owns one asset reference,
// which OnRelease or ReleaseInstance gives back.
AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(const std::string& address, Transform* parent) {
    EnsureRegistered();
    using Operation = addressables_detail::OperationState<GameObject*>;
    ObjectRef<Transform> parentRef(parent);
    // An empty parentRef alone could mean that no parent was asked for or that it has since been
    // destroyed. The flag separates the two: the first makes a root object, the second fails.
    const bool hasParent = parent != nullptr;
    auto operation = std::make_shared<Operation>();
    operation->DebugName = "InstantiateAsync(" + address + ")";
    // The operation owns Work, so a shared pointer captured in it would form a cycle and the
    // operation would never be freed.
    std::weak_ptr<Operation> weak = operation;
    operation->Work = [address, parentRef, hasParent, weak](Operation& self) {
        if (hasParent && !parentRef) throw std::runtime_error("Addressables: the parent is destroyed");
        GameObject& object = Acquire(address);
        GameObject* copy = nullptr;
        try {
            copy = GameObject::Instantiate(object, parentRef.get());
        } catch (...) {
            // Acquire has already counted a reference for a copy that now does not exist.
            ReleaseAsset(address);
            throw;
        }
        self.Result = copy;
        State().Instances[copy] = InstanceRecord{weak, address};
        ObjectRef<GameObject> copyRef(copy);
        // Kept apart from copyRef because the record must still be found after the copy has been
        // destroyed.
        const GameObject* key = copy;
        self.OnRelease = [address, copyRef, key] {
            State().Instances.erase(key);
            // The copy may already have been destroyed elsewhere; the asset reference is given
            // back in either case.
            if (GameObject* alive = copyRef.get()) Object::Destroy(alive);
            ReleaseAsset(address);
        };
    };
    // The posted function shares ownership, so the operation lives at least until it has run, even
    // if the caller drops the handle.
    Schedule([operation] { operation->Run(); });
    return AsyncOperationHandle<GameObject*>(operation);
}

// Returns false for an object without a record: one not made by InstantiateAsync, or one already
// released.
bool Addressables::ReleaseInstance(GameObject* instance) {
    auto& instances = State().Instances;
    const auto found = instances.find(instance);
    if (found == instances.end()) return false;
    // A copy, because the erase below ends the life of the element while its address is still
    // needed.
    const InstanceRecord record = found->second;
    if (auto operation = record.Operation.lock(); operation && !operation->Released) {
        // While the operation exists, the release goes through it, so that its state and the
        // instance end together.
        AsyncOperationHandle<GameObject*>(operation).Release();
        return true;
    }
    // Every handle of the instantiation is gone: give back what it held directly.
    instances.erase(found);
    if (instance && instance->IsAlive()) Object::Destroy(instance);
    ReleaseAsset(record.Address);
    return true;
}

// Returns a copy that stays usable after another catalog is loaded, and nullopt for an unknown
// address.
std::optional<ResourceLocation> Addressables::Locate(const std::string& address) {
    const AddressablesState& state = State();
    const auto found = state.ByAddress.find(address);
    if (found == state.ByAddress.end()) return std::nullopt;
    return state.Entries[found->second].Location;
}

std::string Addressables::AssetName(const std::string& address) { return EntryOf(address).Name; }

// Refers to the live table, whose content is replaced by the next catalog load or Reset.
const std::map<std::string, std::string>& Addressables::BundleAssetPacks() { return State().BundlePacks; }

void Addressables::SetAssetPackPath(const std::string& pack, std::optional<std::string> path) {
    EnsureRegistered();
    State().PackPaths[pack] = std::move(path);
}

std::optional<std::string> Addressables::GetAssetPackPath(const std::string& pack) {
    const auto& paths = State().PackPaths;
    const auto found = paths.find(pack);
    return found == paths.end() ? std::nullopt : found->second;
}

// Zero or a negative count means every load until cleared. A new call for the same key replaces
// the earlier setting, including what was left of its count.
void Addressables::SetFailure(const std::string& addressOrLabel, FailureKind kind, int times) {
    EnsureRegistered();
    State().Failures[addressOrLabel] = {kind, times > 0 ? times : -1};
}

void Addressables::ClearFailure(const std::string& addressOrLabel) { State().Failures.erase(addressOrLabel); }

void Addressables::ClearFailures() { State().Failures.clear(); }

int Addressables::ReferenceCount(const std::string& address) {
    const auto& loaded = State().Loaded;
    const auto found = loaded.find(address);
    return found == loaded.end() ? 0 : found->second.References;
}

// An asset that was built, fully released and built again counts 2, while ReferenceCount starts
// over.
int Addressables::BuildCount(const std::string& address) {
    const auto& builds = State().Builds;
    const auto found = builds.find(address);
    return found == builds.end() ? 0 : found->second;
}

// Also drops the registered builders and readers, the catalog path and the injected failures, so
// all of these must be set up again before further loads.
void Addressables::Reset() { State() = AddressablesState{}; }

// The injected failure is tested before the cache, so it also hits an asset that is already
// loaded, without changing its count.
GameObject& Addressables::Acquire(const std::string& address) {
    const CatalogEntry& entry = EntryOf(address);
    ThrowInjected(entry);
    AddressablesState& state = State();
    // Creates an empty record for a new address. The reference stays valid if the builder acquires
    // other addresses, since an unordered_map does not move its elements.
    LoadedAsset& loaded = state.Loaded[address];
    if (!loaded.Object) {
        try {
            loaded.Object = &Build(entry);
        } catch (...) {
            // Without this, a failed build would leave a record with no object behind.
            state.Loaded.erase(address);
            throw;
        }
        loaded.References = 0;
    }
    // Counted last, so a load that throws leaves nothing to release.
    ++loaded.References;
    return *loaded.Object;
}

// After two Acquire calls the first release leaves 1 and keeps the template; the second reaches 0,
// destroys it and drops the record. A release for an address that is not loaded has no effect.
void Addressables::ReleaseAsset(const std::string& address) {
    AddressablesState& state = State();
    const auto found = state.Loaded.find(address);
    if (found == state.Loaded.end()) return;
    if (--found->second.References > 0) return;
    if (GameObject* object = found->second.Object.get()) Object::DestroyImmediate(object);
    state.Loaded.erase(found);
}

// Hands the work to the main scheduler instead of running it inside the caller.
void Addressables::Schedule(const std::function<void()>& run) {
    EnsureRegistered();
    async::Scheduler::Main().Post(run);
}

// Does not return, so a caller needs no result for this case.
void Addressables::ThrowWrongKind(const std::string& address, const char* type) {
    throw std::invalid_argument("Addressables: the asset '" + address + "' has no component of the requested kind (" +
                                type + ")");
}

}  // namespace engine
