#pragma once

#include <string>
#include <vector>

#include "async/Task.hpp"

namespace engine {

// What the online services start with: the environment they talk to.
class InitializationOptions {
public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        environmentName_ = std::move(name);
        return *this;
    }
    const std::string& EnvironmentName() const { return environmentName_; }

private:
    std::string environmentName_ = "production";
};

// Stand-in of the engine's online-services core. Initialisation answers at a later frame; tests can make it
// fail with an error that wraps further errors (outermost message first), as the real core reports a failed
// sign-in inside a failed start. Calls are recorded. Main thread only.
class StavoServices {
public:
    static async::Task<void> InitializeAsync(InitializationOptions options);

    static bool IsInitialized();
    static int InitializeCount();
    // The environment name of the last initialisation asked for.
    static const std::string& EnvironmentName();

    // The next initialisations fail with these messages, each error wrapping the next; empty: they succeed.
    static void SetFailure(std::vector<std::string> messages);

    static void Reset();
};

}  // namespace engine
