#pragma once

namespace corvane {

// Registers with the addressable asset system how the configuration data assets loaded at start are read
// from their files: the catalog kinds "AppConfig", "ServiceConfig" and "AmazonConfig". Problems in a file
// are written to the engine's warning log with the asset kind; the values read stay.
class ConfigAssetReaders {
public:
    static void Register();
};

}  // namespace corvane
