// The program's preview capture run refusing what it cannot do before any window opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "common/ProgramRun.hpp"

namespace corvane::playthrough {
namespace {

TEST(PreviewCaptureCommandTest, ADataFolderThatCannotTakeTheAtlasesStopsTheRunWithItsReason) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvane-capture-command-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    std::filesystem::copy(std::string(CORVANE_SOURCE_DIR) + "/data", folder / "data",
                          std::filesystem::copy_options::recursive);
    // A file where the atlases' folder has to go.
    std::filesystem::remove_all(folder / "data" / "_Qor");
    { std::ofstream(folder / "data" / "_Qor") << "x"; }
    // The window libraries' caches outlive the run (their leak reports are suppressed, as for the window tests).
    const testsupport::ProgramRun run = testsupport::RunCommand(
        std::string("LSAN_OPTIONS=suppressions=\"") + CORVANE_SOURCE_DIR + "/tests/playrender/lsan.supp\" \"" +
        CORVANE_GAME_BINARY + "\" --capture-previews --quiet --data \"" + (folder / "data").string() + "\" 2>&1");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("the previews cannot be written under"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "data" / "_Qor"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace corvane::playthrough
