#pragma once

#include <string>
#include <utility>

namespace corvane {

// Marks a field as holding a text key (for the editor's key picker); it has no effect at run time.
class LocalizedAttribute {
public:
    LocalizedAttribute() = default;
    explicit LocalizedAttribute(std::string property) : Property(std::move(property)) {}

    std::string Property;
};

}  // namespace corvane
