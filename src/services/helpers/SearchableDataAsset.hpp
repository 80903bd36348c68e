#pragma once

namespace corvane {

// Empty base of every configuration data asset.
class SearchableDataAsset {
public:
    virtual ~SearchableDataAsset() = default;
};

}  // namespace corvane
