#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Console.hpp"
#include "services/logging/LoggingInitializingService.hpp"

namespace corvane::testsupport {

// Routes logging to a freshly captured, silent console.
inline void CaptureLogging() {
    LoggingInitializingService::StaticReload();
    engine::Console::Reset();
    engine::Console::SetEcho(false);
    engine::Console::StartCapture();
    LoggingInitializingService::Initialize();
}

// An empty temporary directory of the running test's own, named "<prefix>-<pid>-<suite>-<test>".
inline std::filesystem::path FreshTestDirectory(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace corvane::testsupport
