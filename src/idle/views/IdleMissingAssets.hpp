#pragma once

#include <string>

namespace corvane {

// The idle world's report of a model, sign, mesh or thumbnail that is not there: one error per name and
// run, so a world that opens every few minutes does not repeat it (it shows nothing in its place).
class IdleMissingAssets {
public:
    static void Report(const std::string& what, const std::string& name);
};

}  // namespace corvane
