#pragma once

namespace corvane {

// Told once per finished loader.
class ILoadingProgress {
public:
    virtual ~ILoadingProgress() = default;
    virtual void NextStep() = 0;
};

}  // namespace corvane
