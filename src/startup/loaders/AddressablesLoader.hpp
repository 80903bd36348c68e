#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

// Initialises the addressable asset system (reads its catalog).
class AddressablesLoader : public LoaderBase<AddressablesLoader> {
public:
    using Kind = LoaderKind<LoaderType::Async>;

    AddressablesLoader() : LoaderBase("initialize_addressables") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
