#include "sdk/firebase/FirebaseRemoteConfig.hpp"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "async/Waits.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "engine/web/WebRequest.hpp"

namespace sdk {

namespace {

struct Settings {
    std::optional<std::string> source;
    std::optional<std::filesystem::path> valuesPath;
    std::string resolvedSource;
    std::filesystem::path resolvedValuesPath;
    std::unique_ptr<FirebaseRemoteConfig> instance;
};

Settings& Shared() {
    static Settings settings;
    static std::once_flag registered;
    std::call_once(registered, [] {
        engine::StaticReset::Register("sdk.FirebaseRemoteConfig", [] { FirebaseRemoteConfig::Reset(); });
    });
    return settings;
}

bool IsUrl(const std::string& source) { return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0; }

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error("cannot read " + path.string() + ": " + ec.message());
    if (size > FirebaseRemoteConfig::maxSourceBytes) throw std::runtime_error(path.string() + " is larger than 1 MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
    auto& shared = Shared();
    if (!shared.instance) shared.instance = std::make_unique<FirebaseRemoteConfig>();
    return *shared.instance;
}

void FirebaseRemoteConfig::SetSource(std::string source) { Shared().source = std::move(source); }

const std::string& FirebaseRemoteConfig::Source() {
    auto& shared = Shared();
    if (shared.source) return *shared.source;
    shared.resolvedSource =
        (std::filesystem::path(engine::Application::dataPath()) / "remoteconfig" / "RemoteConfig.json").string();
    return shared.resolvedSource;
}

void FirebaseRemoteConfig::SetValuesPath(std::filesystem::path path) { Shared().valuesPath = std::move(path); }

const std::filesystem::path& FirebaseRemoteConfig::ValuesPath() {
    auto& shared = Shared();
    if (shared.valuesPath) return *shared.valuesPath;
    // Beside the device's preferences store; a store kept in memory keeps the values in memory too.
    const std::filesystem::path& prefs = engine::PlayerPrefsStore::Instance().Path();
    shared.resolvedValuesPath =
        prefs.empty() ? std::filesystem::path() : std::filesystem::path(prefs.string() + ".remoteconfig.json");
    return shared.resolvedValuesPath;
}

void FirebaseRemoteConfig::Reset() {
    auto& shared = Shared();
    shared.instance.reset();
    shared.source.reset();
    shared.valuesPath.reset();
}

void FirebaseRemoteConfig::Restart() { Shared().instance.reset(); }

std::map<std::string, ConfigValue> FirebaseRemoteConfig::ParseSource(const std::string& text) {
    if (text.size() > maxSourceBytes) throw std::runtime_error("the answer is larger than 1 MiB");
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("the answer is not valid JSON: ") + e.what());
    }
    if (!data.is_object()) throw std::runtime_error("the answer is not a JSON object");
    std::map<std::string, ConfigValue> values;
    for (auto it = data.begin(); it != data.end(); ++it) {
        std::string value = it->is_string() ? it->get<std::string>() : it->dump();
        values[it.key()] = ConfigValue(std::move(value), ValueSource::RemoteValue);
    }
    return values;
}

void FirebaseRemoteConfig::LoadStored() {
    if (loaded_) return;
    loaded_ = true;
    const auto& path = ValuesPath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    try {
        const nlohmann::json data = nlohmann::json::parse(ReadFile(path));
        if (!data.is_object()) throw std::runtime_error("not a JSON object");
        std::map<std::string, ConfigValue> values;
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (!it->is_string()) throw std::runtime_error("value of " + it.key() + " is not text");
            values[it.key()] = ConfigValue(it->get<std::string>(), ValueSource::RemoteValue);
        }
        active_ = std::move(values);
    } catch (const std::exception& e) {
        std::filesystem::path aside = path;
        aside += ".unreadable";
        std::filesystem::rename(path, aside, ec);
        engine::Console::LogWarning("Stored remote config values were unreadable and were moved to " + aside.string() +
                                    ": " + e.what());
    }
}

void FirebaseRemoteConfig::Store() const {
    const auto& path = ValuesPath();
    if (path.empty()) return;
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : active_) data[key] = value.StringValue();
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        out << data.dump();
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

const std::map<std::string, ConfigValue>& FirebaseRemoteConfig::AllValues() {
    LoadStored();
    return active_;
}

std::vector<std::string> FirebaseRemoteConfig::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : AllValues()) keys.push_back(key);
    return keys;
}

namespace {

// The body at an http(s) source; locals stay at the coroutine's top scope.
async::Task<std::string> Download(std::string url) {
    auto request = std::make_shared<engine::WebRequest>(url, "GET");
    request->SetTimeout(FirebaseRemoteConfig::fetchTimeoutSeconds);
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
    request->SendWebRequest();
    while (!request->isDone()) co_await async::Yield();
    if (request->result() != engine::WebRequestResult::Success)
        throw std::runtime_error("fetch of " + url + " failed: " + request->error());
    co_return request->downloadHandler()->text();
}

async::Task<std::string> ReadSource(std::string source) {
    if (source.empty()) {
        co_await async::Yield();
        throw std::runtime_error("no remote config source");
    }
    if (IsUrl(source)) co_return co_await Download(source);
    co_await async::Yield();
    co_return ReadFile(source);
}

}  // namespace

async::Task<void> FirebaseRemoteConfig::FetchAsync(engine::TimeSpan) {
    ++fetches_;
    const std::string text = co_await ReadSource(Source());
    fetched_ = ParseSource(text);
}

async::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    LoadStored();
    co_await async::Yield();
    if (!fetched_) co_return false;
    active_ = std::move(*fetched_);
    fetched_.reset();
    Store();
    co_return true;
}

}  // namespace sdk
