#include "services/migrations/QorCloudMigrationGames.hpp"

#include "model/Contexts.hpp"
#include "services/config/IGameConfig.hpp"
#include "services/config/IQorConfig.hpp"

namespace corvane {

QorCloudMigration::GameLookup QorCloudMigrationGames(Contexts& contexts) {
    QorCloudMigration::GameLookup lookup;
    lookup.ActiveGameName = [&contexts]() -> std::optional<std::string> {
        AppEntity* active = contexts.app->activeGameEntity();
        if (active == nullptr || !active->hasGame()) return std::nullopt;
        return active->game().GameName;
    };
    lookup.QorConfig = [&contexts]() -> const IQorConfig* {
        if (contexts.config->hasQorConfig()) return contexts.config->qor();
        if (!contexts.config->hasGameConfig()) return nullptr;
        return dynamic_cast<const IQorConfig*>(contexts.config->game());
    };
    return lookup;
}

}  // namespace corvane
