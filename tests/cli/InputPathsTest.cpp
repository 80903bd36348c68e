// The checks of the paths the command line names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "startup/InputPaths.hpp"

namespace corvane {
namespace {

// Runs the read check and the store check against real entries on disk. SetUp builds a fresh
// folder with one directory and one file, At turns a name in it into a full path, and TearDown
// removes it all. An empty result means the path is usable; otherwise the whole message is
// compared, quoted path included.
class InputPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("corvane-inputpaths-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "dir");
        std::ofstream(folder / "file") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string At(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(InputPathsTest, AFileToReadExistsAndIsNoFolder) {
    EXPECT_EQ(InputPaths::ReadableFileProblem(At("file")), "");
    EXPECT_EQ(InputPaths::ReadableFileProblem(At("dir")), "'" + At("dir") + "' is a directory");
    EXPECT_EQ(InputPaths::ReadableFileProblem(At("none")), "'" + At("none") + "' does not exist");
    EXPECT_EQ(InputPaths::ReadableFileProblem("/dev/null"), "'/dev/null' is not a regular file");
    // The link exists but its target was never made, so the check has to follow links to report it
    // as missing.
    std::filesystem::create_symlink(folder / "none", folder / "dangling");
    EXPECT_EQ(InputPaths::ReadableFileProblem(At("dangling")), "'" + At("dangling") + "' does not exist");
}

TEST_F(InputPathsTest, AStoreFileIsAFileOrCanBeCreated) {
    EXPECT_EQ(InputPaths::StoreFileProblem(At("file")), "");
    EXPECT_EQ(InputPaths::StoreFileProblem(At("new.db")), "");
    EXPECT_EQ(InputPaths::StoreFileProblem(At("new/folders/p.db")), "");
    EXPECT_EQ(InputPaths::StoreFileProblem(At("dir")), "'" + At("dir") + "' is a directory");
    EXPECT_EQ(InputPaths::StoreFileProblem(At("file/p.db")),
              "'" + At("file/p.db") + "' cannot be created: '" + At("file") + "' is not a folder");
    // The message names "file", the nearest ancestor that exists, and not the direct parent
    // "file/a".
    EXPECT_EQ(InputPaths::StoreFileProblem(At("file/a/p.db")),
              "'" + At("file/a/p.db") + "' cannot be created: '" + At("file") + "' is not a folder");
}

}  // namespace
}  // namespace corvane
