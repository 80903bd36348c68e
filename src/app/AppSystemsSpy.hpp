#pragma once

#include <string>

namespace corvane {

class Systems;

// Diagnostic: writes the order of every phase list of a system tree to a text file.
class AppSystemsSpy {
public:
    // Writes "Initialize Systems order:", "Execute Systems order:", "Cleanup Systems order:" and
    // "TearDown Systems order:", each followed by the tree of that phase list, one tab per nesting level.
    // A file that cannot be written raises std::runtime_error.
    static void Print(const Systems& systems, const std::string& path);
};

}  // namespace corvane
