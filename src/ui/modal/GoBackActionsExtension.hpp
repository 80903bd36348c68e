#pragma once

#include <functional>
#include <string_view>

namespace corvane {

class AppContext;

// Adding and removing entries of the App context's back-action list (most recent last).
class GoBackActionsExtension {
public:
    // Appends an entry (nothing when the list does not exist yet).
    static void Add(AppContext& context, const void* target, std::string_view operation, std::function<void()> run);
    // Removes the most recent entry of that target and operation; false when there is none.
    static bool Remove(AppContext& context, const void* target, std::string_view operation);
    // Removes every entry of the target (its owner is going away).
    static void RemoveAll(AppContext& context, const void* target);
    // Runs the last entry, if any; what it throws is logged.
    static void RunLast(AppContext& context);
};

}  // namespace corvane
