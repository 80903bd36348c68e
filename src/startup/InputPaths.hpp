#pragma once

#include <string>

namespace corvane {

// Checks of the files the command line names, made before anything reads them, so that a wrong path gets one
// line naming it rather than a library's message. Each returns the problem ("'PATH' is a directory"), or an
// empty string when the path can be used.
class InputPaths {
public:
    // A file to read: it exists, is no directory and opens for reading.
    static std::string ReadableFileProblem(const std::string& path);
    // The preferences store's file: a readable and writable file, or a path where one can be created (its
    // folder, if it exists, is a folder).
    static std::string StoreFileProblem(const std::string& path);
};

}  // namespace corvane
