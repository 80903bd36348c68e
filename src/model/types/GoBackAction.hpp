#pragma once

#include <functional>
#include <string_view>

namespace corvane {

// One back action: what runs when the back key goes down while it is the last entry. Entries are told apart
// by their target object and operation name, never by the callable.
struct GoBackAction {
    const void* Target = nullptr;
    std::string_view Operation;
    std::function<void()> Run;

    bool Matches(const void* target, std::string_view operation) const {
        return Target == target && Operation == operation;
    }
};

}  // namespace corvane
