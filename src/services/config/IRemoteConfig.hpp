#pragma once

namespace corvane {

// A configuration object with tunable properties. `Update` re-reads them from the remote values held by
// the Config context; a key that is missing or unreadable keeps the current value. It may run several
// times on one object and gives the same result each time.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void Update() = 0;

protected:
    IRemoteConfig() = default;
    IRemoteConfig(const IRemoteConfig&) = default;
    IRemoteConfig& operator=(const IRemoteConfig&) = default;
};

}  // namespace corvane
