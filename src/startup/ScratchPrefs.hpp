#pragma once

#include <filesystem>

namespace corvane {

// A preferences store of the run's own, for runs that play a given image: trying an image never touches the
// player's progress. The folder holding it is removed when the object goes.
class ScratchPrefs {
public:
    ScratchPrefs();
    ~ScratchPrefs();
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;

    std::filesystem::path file() const { return folder_ / "prefs.db"; }

private:
    std::filesystem::path folder_;
};

}  // namespace corvane
