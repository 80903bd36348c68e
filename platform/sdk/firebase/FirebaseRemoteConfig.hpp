#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "async/Task.hpp"
#include "engine/TimeSpan.hpp"
#include "sdk/firebase/ConfigValue.hpp"

namespace sdk {

// Stand-in of the remote-configuration SDK. A fetch reads its source, a JSON object in a file or at an
// http(s) URL (through the engine's web requests, with a short time-out): strings as given, numbers and
// booleans as their JSON text, objects and arrays as compact JSON. Activation makes the fetched values the
// active ones and keeps them in the values file (written to a temporary file, then renamed), where the next
// start finds them again. A source answer that is not a JSON object of valid UTF-8, or is over 1 MiB, fails
// the fetch and leaves the active values as they were. An unreadable values file is renamed aside
// (".unreadable") and the SDK starts with none. Main thread only; the fetch completes at a later frame.
class FirebaseRemoteConfig {
public:
    static constexpr std::size_t maxSourceBytes = 1024u * 1024u;
    static constexpr int fetchTimeoutSeconds = 10;

    static FirebaseRemoteConfig& DefaultInstance();

    // The active values (those activated in this run or kept from an earlier one).
    const std::map<std::string, ConfigValue>& AllValues();
    std::vector<std::string> Keys();
    engine::TimeSpan DefaultCacheExpiration() const { return engine::TimeSpan(12, 0, 0); }
    // Fails (std::runtime_error naming the cause) when the source cannot be read.
    async::Task<void> FetchAsync(engine::TimeSpan cacheExpiration);
    // True when fetched values were activated.
    async::Task<bool> ActivateAsync();

    // Where fetches read (a file path or an http(s) URL; by default the shipped remoteconfig/RemoteConfig.json
    // of the data folder) and where activated values are kept (by default beside the preferences store, as
    // its path + ".remoteconfig.json"; an empty path keeps them in memory only).
    static void SetSource(std::string source);
    static const std::string& Source();
    static void SetValuesPath(std::filesystem::path path);
    static const std::filesystem::path& ValuesPath();

    // Test hooks: what the fetches and activations did.
    int FetchCount() const { return fetches_; }

    static void Reset();
    // Drops the instance as the end of the process would, keeping the source and the values path: the next
    // DefaultInstance starts from the stored values (tests of two runs).
    static void Restart();

    // The values of one source text (throws std::runtime_error when it is not a JSON object of valid UTF-8
    // within the size limit).
    static std::map<std::string, ConfigValue> ParseSource(const std::string& text);

private:
    void LoadStored();
    void Store() const;

    bool loaded_ = false;
    std::map<std::string, ConfigValue> active_;
    std::optional<std::map<std::string, ConfigValue>> fetched_;
    int fetches_ = 0;
};

}  // namespace sdk
