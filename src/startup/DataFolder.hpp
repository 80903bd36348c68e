#pragma once

#include <string>

namespace corvane {

// Where the shipped data is.
class DataFolder {
public:
    // The folder given to --data; else "data" in the working folder; else the first "data" folder found
    // above the executable (a build tree inside the repository); else "data".
    static std::string Find(const std::string& given, const char* executable);
};

}  // namespace corvane
