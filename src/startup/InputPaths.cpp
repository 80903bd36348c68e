#include "startup/InputPaths.hpp"

#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The problem of an existing path that must be a file opening with `mode`; empty when it is one.
std::string FileProblem(const std::string& path, std::ios::openmode mode, const char* cannot) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Quoted(path) + " is a directory";
    if (!std::filesystem::is_regular_file(path, ec)) return Quoted(path) + " is not a regular file";
    std::fstream stream(path, mode);
    if (!stream.is_open()) return Quoted(path) + " " + cannot;
    return {};
}

}  // namespace

std::string InputPaths::ReadableFileProblem(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Quoted(path) + " does not exist";
    return FileProblem(path, std::ios::in | std::ios::binary, "cannot be read");
}

std::string InputPaths::StoreFileProblem(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return FileProblem(path, std::ios::in | std::ios::out | std::ios::binary, "cannot be read and written");
    // A file still to be created: everything above it that exists must be a folder.
    std::filesystem::path above = std::filesystem::absolute(path, ec).parent_path();
    for (; !above.empty(); above = above.parent_path()) {
        if (std::filesystem::exists(above, ec)) {
            if (!std::filesystem::is_directory(above, ec))
                return Quoted(path) + " cannot be created: " + Quoted(above.string()) + " is not a folder";
            break;
        }
        if (above == above.parent_path()) break;
    }
    return {};
}

}  // namespace corvane
