#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace corvane::testsupport {

// What a program run through the shell printed on its standard output and how it exited (-1: it did not
// exit normally or could not start).
struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

// Runs a shell command line whose every part the test controls (fixed paths, literal arguments).
inline ProgramRun RunCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace corvane::testsupport
