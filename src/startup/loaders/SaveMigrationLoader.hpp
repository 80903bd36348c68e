#pragma once

#include "app/loading/Loader.hpp"

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

// Start-up step that copies the old cloud-save cache into the preferences, once per installation.
class SaveMigrationLoader : public LoaderBase<SaveMigrationLoader> {
public:
    using Kind = LoaderKind<LoaderType::Simple>;

    // Over the device store, or over `store` when given (which must outlive the loader).
    explicit SaveMigrationLoader(engine::PlayerPrefsStore* store = nullptr);

    async::Task<void> Load(LoaderCollection& loaders) override;

private:
    engine::PlayerPrefsStore* store_;
};

}  // namespace corvane
