/*
 * Runs the svgread program as a separate process on files written for each test, and compares its
 * printed text and exit code. The fixture gives every test a temporary directory, Write puts a
 * file there, and Run passes its path to the program.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/ProgramRun.hpp"

namespace {

using corvane::testsupport::RunCommand;

class SvgReadTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("svgread_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the program starts.
        std::ofstream(path) << text;
        return path.string();
    }

    static corvane::testsupport::ProgramRun Run(const std::string& args) {
        // Standard error is merged into the output, so error messages can be looked up in run.out.
        return RunCommand(std::string("'") + CORVANE_SVGREAD + "' " + args + " 2>&1");
    }

    std::filesystem::path dir_;
};

// The curve is 3 long, and at 2 points per unit that makes 6 points. The ellipse's y prints as -0
// because a zero is negated.
TEST_F(SvgReadTool, PrintsTheSizeAndOneLinePerShape) {
    const std::string file = Write("shapes.svg", R"(<svg width="20" height="10">
<path id="outline" d="M 0 0 L 10 0 L 10 10 L 0 0 Z" fill="#ff0000"/>
<path d="M 0 0 C 1 0 2 0 3 0"/>
<rect x="1" y="2" width="3" height="4" stroke="#000"/>
<circle r="1" cx="2" cy="3"/><ellipse rx="1" ry="2" cx="0" cy="0"/></svg>)");
    const auto run = Run("'" + file + "' --points-per-unit 2 --scaling 2");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out,
              "width 20\nheight 10\n"
              "path points=3 closed id=outline fill=FF0000FF stroke=none\n"
              "path points=6 open fill=none stroke=none\n"
              "rect x=2 y=-4 width=3 height=4 rotation=0 fill=none stroke=000000FF width=1\n"
              "circle x=4 y=-6 r=1 fill=none stroke=none\n"
              "ellipse x=0 y=-0 rx=1 ry=2 fill=none stroke=none\n");
}

// Exit code 1 stands for a file that is missing or malformed, 2 for wrong arguments.
TEST_F(SvgReadTool, RefusesAMalformedFileWithTheReadersMessage) {
    const std::string file = Write("bad.svg", R"(<svg width="1" height="1"><path id="p" d="H 3"/></svg>)");
    const auto run = Run("'" + file + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("<path id=\"p\">: \"H\" before any point"), std::string::npos) << run.out;

    EXPECT_EQ(Run("'" + (dir_ / "missing.svg").string() + "'").exitCode, 1);
    EXPECT_EQ(Run("'" + file + "' --scaling abc").exitCode, 2);
    EXPECT_EQ(Run("").exitCode, 2);
}

}  // namespace
