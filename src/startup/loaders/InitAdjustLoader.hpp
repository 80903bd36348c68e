#pragma once

#include "app/loading/Loader.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class AddressablesLoader;

// Prepares the attribution SDK: its scene object "Adjust", which the SDK's callbacks are addressed to, lives
// for the whole run.
class InitAdjustLoader : public LoaderBase<InitAdjustLoader> {
public:
    using After = LoadAfter<AddressablesLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    InitAdjustLoader() : LoaderBase("init_adjust") {}

    async::Task<void> Load(LoaderCollection& loaders) override;

    engine::GameObject* AdjustObject = nullptr;
};

}  // namespace corvane
