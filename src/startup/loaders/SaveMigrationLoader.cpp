/*
 * Runs the cloud-save migration as a start-up step.
 */
#include "startup/loaders/SaveMigrationLoader.hpp"

#include "engine/PlayerPrefsStore.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/migrations/CloudSaveCache.hpp"

namespace corvane {

SaveMigrationLoader::SaveMigrationLoader(engine::PlayerPrefsStore* store) : store_(store) {}

async::Task<void> SaveMigrationLoader::Load(LoaderCollection&) {
    LibraryLogger logger = LibraryLogger::For<SaveMigrationLoader>();
    CloudSaveCache::Migrate(store_ != nullptr ? *store_ : engine::PlayerPrefsStore::Instance(), logger);
    // This is no coroutine: the migration has fully run before the finished task is returned, and
    // an exception from it would leave the call directly.
    return async::Task<void>::CompletedTask();
}

}  // namespace corvane
