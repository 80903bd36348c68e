/*
 * Keeps the run's preferences in a temporary folder named after the process id, so runs going on
 * side by side do not share one.
 */
#include "startup/ScratchPrefs.hpp"

#include <string>

#include <unistd.h>

namespace corvane {

ScratchPrefs::ScratchPrefs() {
    folder_ = std::filesystem::temp_directory_path() / ("corvane-level-" + std::to_string(::getpid()));
    std::error_code ignored;
    // A folder left by an ended process with the same id would bring its old preferences in.
    std::filesystem::remove_all(folder_, ignored);
    std::filesystem::create_directories(folder_, ignored);
}

ScratchPrefs::~ScratchPrefs() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace corvane
