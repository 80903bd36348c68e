#pragma once

namespace corvane {

// The hook through which the loading sequence asks for the framework's own debug-panel options.
class CorvaneDebugOptionService {
public:
    // The framework adds no options of its own.
    static void InstantiateOptions() {}
};

}  // namespace corvane
