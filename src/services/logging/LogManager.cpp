#include "services/logging/LogManager.hpp"

#include <map>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>

namespace corvane {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<spdlog::logger>, std::less<>> loggers;
    // The global appenders: every logger holds this one sink, which forwards to the appenders it holds now.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> appenders = std::make_shared<spdlog::sinks::dist_sink_mt>();
};

Registry& TheRegistry() {
    // Never destroyed: loggers held in static storage of other classes may still log during exit.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

std::shared_ptr<spdlog::logger> LogManager::GetLogger(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.loggers.find(name);
    if (found != registry.loggers.end()) {
        return found->second;
    }
    auto logger = std::make_shared<spdlog::logger>(std::string(name), registry.appenders);
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::off);
    registry.loggers.emplace(std::string(name), logger);
    return logger;
}

void LogManager::AddAppender(std::shared_ptr<spdlog::sinks::sink> appender) {
    TheRegistry().appenders->add_sink(std::move(appender));
}

void LogManager::RemoveAppender(const std::shared_ptr<spdlog::sinks::sink>& appender) {
    TheRegistry().appenders->remove_sink(appender);
}

}  // namespace corvane
