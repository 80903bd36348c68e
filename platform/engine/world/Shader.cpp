/*
 * Gives each distinct property name a small integer id and turns ids back into names. Both
 * directions share one mutex-guarded table, and the fixed-name accessors look their id up once and
 * keep it.
 */
#include "engine/world/Shader.hpp"

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Table {
    std::mutex mutex;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

// Ids are never reset: they are a process-wide naming, like interned strings.
int Shader::PropertyToID(std::string_view name) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    // The id is the name's index in names, so the first name gets 0 and ids stay dense.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::IdToName(int id) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= t.names.size()) return {};
    return t.names[static_cast<std::size_t>(id)];
}

int Shader::BaseColorId() {
    static const int id = PropertyToID("_BaseColor");
    return id;
}
int Shader::ColorId() {
    static const int id = PropertyToID("_Color");
    return id;
}
int Shader::BaseMapId() {
    static const int id = PropertyToID("_BaseMap");
    return id;
}
int Shader::MainTexId() {
    static const int id = PropertyToID("_MainTex");
    return id;
}

}  // namespace engine
