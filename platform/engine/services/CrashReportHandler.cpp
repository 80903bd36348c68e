/*
 * Keeps one process-wide map from key to text, created on first use. Every method reaches it
 * through Metadata(), which also registers the reset that empties it.
 */
#include "engine/services/CrashReportHandler.hpp"

#include <map>
#include <mutex>

#include "engine/StaticReset.hpp"

namespace engine {

namespace {

std::map<std::string, std::string>& Metadata() {
    static std::map<std::string, std::string> metadata;
    static std::once_flag registered;
    std::call_once(registered,
                   [] { StaticReset::Register("engine.CrashReportHandler", [] { CrashReportHandler::Reset(); }); });
    return metadata;
}

}  // namespace

void CrashReportHandler::SetUserMetadata(const std::string& key, std::string value) {
    // A key that is already present has its value replaced, so the count does not grow.
    Metadata()[key] = std::move(value);
}

std::optional<std::string> CrashReportHandler::GetUserMetadata(const std::string& key) {
    const auto& metadata = Metadata();
    const auto found = metadata.find(key);
    if (found == metadata.end()) return std::nullopt;
    // The caller gets a copy, which later changes to the map do not touch.
    return found->second;
}

std::size_t CrashReportHandler::UserMetadataCount() { return Metadata().size(); }

void CrashReportHandler::Reset() { Metadata().clear(); }

}  // namespace engine
