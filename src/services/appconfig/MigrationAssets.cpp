/*
 * Turns the migration lists of a parsed configuration into migration objects, checking the form of
 * each entry on the way. Both readers fetch their list through Entries and take the class name
 * from TypeOf. The cloud reader then collects the key lists and attaches a game lookup. The first
 * mistake ends the whole read with an exception that carries the path of the faulty member, so no
 * partial list is returned.
 */
#include "services/appconfig/MigrationAssets.hpp"

#include <stdexcept>
#include <string>

#include "model/Contexts.hpp"
#include "services/migrations/PrefsToPrefsMigration.hpp"
#include "services/migrations/QorCloudMigration.hpp"
#include "services/migrations/QorCloudMigrationGames.hpp"

namespace corvane {

namespace {

using Json = nlohmann::json;

// Marked noreturn because callers read the checked value straight after a failed check would have
// thrown.
[[noreturn]] void Fail(const std::string& at, const std::string& what) {
    throw std::runtime_error("member \"" + at + "\": " + what);
}

// The entries of the list member; none when it is absent.
const Json* Entries(const Json& data, const char* member) {
    // The contains check must come first, as operator[] on a const JSON object requires the key to
    // exist. A member that is present but null is not absent: it fails the array check below.
    if (!data.is_object() || !data.contains(member)) return nullptr;
    const Json& list = data[member];
    if (!list.is_array()) Fail(member, "a list of migrations was expected");
    // Points into data, so it is valid only as long as the caller's JSON stays alive and
    // unchanged.
    return &list;
}

std::string TypeOf(const Json& entry, const std::string& at) {
    if (!entry.is_object() || !entry.contains("Type") || !entry["Type"].is_string())
        Fail(at, "a migration object with its class name in \"Type\" was expected");
    return entry["Type"].get<std::string>();
}

PrefsToCloudMigration::KeyList Keys(const Json& entry, const char* name, const std::string& at) {
    PrefsToCloudMigration::KeyList keys;
    // A missing list gives no keys, and so does an empty one.
    if (!entry.contains(name)) return keys;
    const Json& list = entry[name];
    const std::string where = at + "." + name;
    if (!list.is_array()) Fail(where, "a list of keys was expected");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // One entry that is not a string rejects the whole list. The path names it exactly: a bad
        // first key in the second entry of list M reads "M[1].IntKeys[0]".
        if (!list[i].is_string()) Fail(where + "[" + std::to_string(i) + "]", "a key (a string) was expected");
        keys.push_back(list[i].get<std::string>());
    }
    return keys;
}

// The game lookup over whichever contexts are shared when the migration runs (tests and restarts make new
// ones while the configuration stays loaded).
QorCloudMigration::GameLookup SharedGames() {
    QorCloudMigration::GameLookup lookup;
    // Both lambdas fetch the shared contexts on each call and capture nothing, so no reference to
    // replaced contexts is kept.
    lookup.ActiveGameName = [] { return QorCloudMigrationGames(Contexts::sharedInstance()).ActiveGameName(); };
    lookup.QorConfig = [] { return QorCloudMigrationGames(Contexts::sharedInstance()).QorConfig(); };
    return lookup;
}

}  // namespace

std::vector<std::shared_ptr<PrefsToPrefsMigration>> MigrationAssets::ReadLocal(const Json& data, const char* member) {
    std::vector<std::shared_ptr<PrefsToPrefsMigration>> migrations;
    const Json* entries = Entries(data, member);
    if (entries == nullptr) return migrations;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string at = std::string(member) + "[" + std::to_string(i) + "]";
        // Fail throws on the first entry, so only an absent or empty list loads. TypeOf runs
        // before it, which means an entry without a usable "Type" is reported as malformed and not
        // as unknown.
        Fail(at + ".Type", "unknown migration \"" + TypeOf((*entries)[i], at) + "\" (there are no local migrations)");
    }
    return migrations;
}

std::vector<std::shared_ptr<PrefsToCloudMigration>> MigrationAssets::ReadCloud(const Json& data, const char* member) {
    std::vector<std::shared_ptr<PrefsToCloudMigration>> migrations;
    const Json* entries = Entries(data, member);
    if (entries == nullptr) return migrations;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Json& entry = (*entries)[i];
        const std::string at = std::string(member) + "[" + std::to_string(i) + "]";
        const std::string type = TypeOf(entry, at);
        // The name must match exactly, including case, and is checked before any key list is read.
        if (type != "QorCloudMigration")
            Fail(at + ".Type", "unknown migration \"" + type + "\" (known: \"QorCloudMigration\")");
        // Migrations keep the order of the file, and each one gets its own key lists and its own
        // lookup.
        migrations.push_back(std::make_shared<QorCloudMigration>(
            Keys(entry, "IntKeys", at), Keys(entry, "FloatKeys", at), Keys(entry, "StringKeys", at), SharedGames()));
    }
    return migrations;
}

}  // namespace corvane
