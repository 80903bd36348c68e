#pragma once

#include <string>
#include <utility>

namespace engine {

// Names one addressable asset by its address (the runtime key). Empty when nothing is referenced.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : address_(std::move(address)) {}

    const std::string& RuntimeKey() const { return address_; }
    bool RuntimeKeyIsValid() const { return !address_.empty(); }

    friend bool operator==(const AssetReference&, const AssetReference&) = default;

private:
    std::string address_;
};

}  // namespace engine
