#pragma once

#include "services/migrations/QorCloudMigration.hpp"

namespace corvane {

class Contexts;

// The game lookup of QorCloudMigration over the shared contexts: the name of the App context's active game
// and the Config context's game configuration when it is the puzzle's.
QorCloudMigration::GameLookup QorCloudMigrationGames(Contexts& contexts);

}  // namespace corvane
