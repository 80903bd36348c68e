#pragma once

#include <functional>
#include <memory>

namespace corvane {

// The reload after a failed load or display: 4, 8, 16, 30, 30 ... seconds on the unscaled clock, reset by a
// successful load. At most one reload waits at a time.
class MaxReload {
public:
    MaxReload() = default;
    ~MaxReload() { *_alive = false; }
    MaxReload(const MaxReload&) = delete;
    MaxReload& operator=(const MaxReload&) = delete;

    // Schedules `load`; returns the delay in seconds, or 0 when a reload is already waiting.
    int Schedule(std::function<void()> load);
    void Reset() { _retries = 0; }
    int Retries() const { return _retries; }
    bool IsPending() const { return _pending; }

private:
    int _retries = 0;
    bool _pending = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace corvane
