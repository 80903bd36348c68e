/*
 * Prints a system tree as indented text, once for each of the four phases. A single recursive walk
 * serves them all: the caller picks the phase by passing a pointer to the member function that
 * returns its list.
 */
#include "app/AppSystemsSpy.hpp"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/systems/Systems.hpp"
#include "engine/Console.hpp"

namespace corvane {

namespace {

template <class List>
void WriteTree(std::ofstream& out, const Systems& container, int depth, List (Systems::*list)() const) {
    const auto& entries = (container.*list)();
    out << std::string(static_cast<std::size_t>(depth), '\t') << container.SystemName();
    if (!entries.empty()) out << ", children count: " << entries.size();
    out << '\n';
    for (const auto* entry : entries) {
        // A nested container writes its own name line when entered, while a leaf is written here
        // one level deeper than its container: under a container at depth 1, a leaf gets two tabs.
        if (const auto* nested = dynamic_cast<const Systems*>(entry)) {
            WriteTree(out, *nested, depth + 1, list);
        } else {
            out << std::string(static_cast<std::size_t>(depth + 1), '\t') << entry->SystemName() << '\n';
        }
    }
}

}  // namespace

void AppSystemsSpy::Print(const Systems& systems, const std::string& path) {
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out) throw std::runtime_error("AppSystemsSpy: cannot write " + path);
    out << "Initialize Systems order:\n";
    WriteTree(out, systems, 0, &Systems::InitializeSystems);
    out << "Execute Systems order:\n";
    WriteTree(out, systems, 0, &Systems::ExecuteSystems);
    out << "Cleanup Systems order:\n";
    WriteTree(out, systems, 0, &Systems::CleanupSystems);
    out << "TearDown Systems order:\n";
    WriteTree(out, systems, 0, &Systems::TearDownSystems);
    // Closed before the message, so that buffered text is written out when the path is announced.
    out.close();
    engine::Console::Log("See result in " + path);
}

}  // namespace corvane
