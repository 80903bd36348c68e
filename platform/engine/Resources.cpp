/*
 * Keeps one map of builders and cached assets, keyed by type and name together, so one name can
 * serve several types. Loading fills an entry's cache on demand. Unloading empties the cache but
 * keeps the builder, so a later load builds the asset again.
 */
#include "engine/Resources.hpp"

#include <map>
#include <utility>

namespace engine {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> builder;
    std::shared_ptr<void> cached;
};

struct State {
    std::map<std::pair<std::type_index, std::string>, Entry, std::less<>> entries;
    std::size_t unloadCalls = 0;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void Resources::RegisterErased(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> builder) {
    state().entries[{type, std::move(name)}] = Entry{std::move(builder), nullptr};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view name) {
    auto& entries = state().entries;
    auto it = entries.find(std::pair<std::type_index, std::string>(type, std::string(name)));
    if (it == entries.end()) return nullptr;
    // A builder that returns null leaves the cache empty, so it runs again on the next load.
    if (!it->second.cached && it->second.builder) it->second.cached = it->second.builder();
    return it->second.cached;
}

bool Resources::ExistsErased(std::type_index type, std::string_view name) {
    return state().entries.count(std::pair<std::type_index, std::string>(type, std::string(name))) != 0;
}

std::size_t Resources::UnloadUnusedAssets() {
    auto& s = state();
    ++s.unloadCalls;
    std::size_t dropped = 0;
    // A use count of 1 means the cache is the sole owner. An asset registered through Add is also
    // held by its builder's closure, so it stays.
    for (auto& [key, entry] : s.entries)
        if (entry.cached && entry.cached.use_count() == 1) {
            entry.cached.reset();
            ++dropped;
        }
    return dropped;
}

std::size_t Resources::unloadCalls() { return state().unloadCalls; }

std::size_t Resources::CachedCount() {
    std::size_t count = 0;
    for (auto& [key, entry] : state().entries)
        if (entry.cached) ++count;
    return count;
}

void Resources::Reset() { state() = State{}; }

}  // namespace engine
