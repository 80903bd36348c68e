/*
 * Connects configuration objects with the remote values and runs the load. InitRemoteConfig goes
 * through the entities of the Config context and hooks those created afterwards; outside the
 * editor, the objects found on them are attached. LoadRemoteConfig then fetches and activates, and
 * hands over to the service, which updates the attached objects. The loaded flag joins both paths:
 * an object attached before a fetch succeeds waits for the service's pass, one attached later is
 * updated on the spot.
 */
#include "remoteconfig/FirebaseRemoteConfigFetcher.hpp"

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigValueHolders.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "services/config/IRemoteConfig.hpp"
#include "services/logging/LogText.hpp"

namespace corvane {

namespace {

// An exception_ptr gives no access to its message, so it is thrown again and caught by type. The
// pointer must not be null, which is why the caller asks IsFaulted first.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return LogText::Escape(e.what());
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

FirebaseRemoteConfigFetcher::FirebaseRemoteConfigFetcher(FirebaseRemoteConfigService& service, bool isRunningInEditor,
                                                         bool useRemoteConfig,
                                                         FirebaseRemoteConfigService::OverrideAction overrideAction)
    : _logger(LibraryLogger::For<FirebaseRemoteConfigFetcher>()),
      _service(service),
      _useRemoteConfig(useRemoteConfig),
      _isRunningInEditor(isRunningInEditor),
      _overrideAction(std::move(overrideAction)) {}

// The handlers on single entities are not removed here, so the cleared flag turns them into
// no-ops; the creation handler has a token and is removed.
FirebaseRemoteConfigFetcher::~FirebaseRemoteConfigFetcher() {
    *_alive = false;
    if (_context && _createdToken) _context->OnEntityCreated.Remove(_createdToken);
}

async::Task<void> FirebaseRemoteConfigFetcher::InitRemoteConfig(ConfigContext& context) {
    _logger.Info("Initializing Firebase Remote Config...");
    _context = &context;
    std::weak_ptr<bool> alive = _alive;
    // Creation only hooks the entity; its objects are looked for whenever a component is added.
    // The inner handler can outlive this fetcher, so it checks the weak flag before touching it.
    _createdToken = context.OnEntityCreated.Add([this, alive](ecs::ContextBase&, ecs::Entity& created) {
        auto& entity = static_cast<ConfigEntity&>(created);
        entity.OnComponentAdded.Add([this, alive, &entity](ecs::Entity&, int, ecs::IComponent*) {
            if (auto flag = alive.lock(); flag && *flag) AddRemoteConfigComponentToEntity(entity);
        });
    });
    const std::vector<ConfigEntity*> existing(context.GetEntities().begin(), context.GetEntities().end());
    for (ConfigEntity* entity : existing) AddRemoteConfigComponentToEntity(*entity);
    co_return;
}

// Runs again for each component added to a hooked entity, so one object can be attached, updated
// and overridden several times. Indices and components are parallel lists: entry i of one belongs
// to entry i of the other.
void FirebaseRemoteConfigFetcher::AddRemoteConfigComponentToEntity(ConfigEntity& entity) {
    // Copies in index order, so that replacing components meanwhile changes nothing of the walk.
    const std::vector<int> indices = entity.GetComponentIndices();
    const std::vector<ecs::IComponent*> components = entity.GetComponents();
    for (std::size_t i = 0; i < components.size(); ++i) {
        ecs::IComponent* component = components[i];
        const IConfigValueComponent* holder = AsConfigValueComponent(indices[i], component);
        IRemoteConfig* object = holder ? holder->remoteConfig() : nullptr;
        if (!object) continue;
        if (_isRunningInEditor) {
            _logger.Info("Not updating Remote Config " + std::to_string(entity.creationIndex()) + " " +
                         std::to_string(reinterpret_cast<std::uintptr_t>(component)) +
                         " value because we're in Editor mode.");
            continue;
        }
        entity.ReplaceIRemoteConfig(object);
        // The override comes after Update so that it has the last word.
        if (_areRemoteConfigsLoaded) object->Update();
        if (_overrideAction) _overrideAction(*object);
    }
}

async::Task<void> FirebaseRemoteConfigFetcher::LoadRemoteConfig(engine::TimeSpan cacheExpiration) {
    // Without remote values the service still stores the SDK's current ones and applies overrides;
    // false keeps it from calling Update on the objects.
    if (!_useRemoteConfig) {
        _logger.Info(
            "Not fetching values from Firebase Cloud. The default values will be used - and any values overriden from the debugger.");
        _service.UpdateRemoteConfigsComponent(false);
        co_return;
    }
    const bool fetched = co_await FetchAndActivateConfigs(cacheExpiration);
    _logger.Info(std::string("Firebase Remote Config initialized - Were Remote Configs fetched?: ") +
                 (fetched ? "True" : "False") + ")");
    if (fetched) _service.UpdateRemoteConfigsComponent(true);
}

async::Task<bool> FirebaseRemoteConfigFetcher::FetchAndActivateConfigs(engine::TimeSpan cacheExpiration) {
    // The task stays in a variable because its fault state is asked after the await: the catch
    // only logs, IsFaulted decides whether to go on to activation.
    async::Task<void> fetch = _service.RemoteConfig().FetchAsync(cacheExpiration);
    try {
        co_await fetch;
    } catch (const std::exception& e) {
        engine::Console::LogWarning(LogText::Escape(e.what()) + std::string(". ErrorCode: 0"));
    }
    if (fetch.IsFaulted()) {
        _logger.Warn("Could not fetch remote config: " + Describe(fetch.Exception()));
        co_return false;
    }
    async::Task<bool> activation = _service.RemoteConfig().ActivateAsync();
    try {
        co_await activation;
    } catch (const std::exception& e) {
        engine::Console::LogWarning(LogText::Escape(e.what()) + std::string(". ErrorCode: 0"));
    }
    _logger.Info(std::string("Fetched remote config. Activation result: ") +
                 (activation.IsFaulted() ? "False" : "True"));
    _areRemoteConfigsLoaded = true;
    co_return true;
}

}  // namespace corvane
