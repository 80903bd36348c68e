/*
 * Treats a list in the app context as a stack of back-key actions, of which only the newest is
 * run. While the context has no list, adding, removing and running do nothing.
 */
#include "ui/modal/GoBackActionsExtension.hpp"

#include <algorithm>

#include "model/app/AppContext.hpp"
#include "ui/widgets/GuardedCall.hpp"

namespace corvane {

namespace {

std::vector<GoBackAction>* List(AppContext& context) {
    return context.hasGoBackActions() ? context.goBackActions().Value.get() : nullptr;
}

}  // namespace

void GoBackActionsExtension::Add(AppContext& context, const void* target, std::string_view operation,
                                 std::function<void()> run) {
    if (std::vector<GoBackAction>* list = List(context)) list->push_back({target, operation, std::move(run)});
}

// Searches from the newest entry and removes one match, so a pair added twice needs two calls.
bool GoBackActionsExtension::Remove(AppContext& context, const void* target, std::string_view operation) {
    std::vector<GoBackAction>* list = List(context);
    if (!list) return false;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (it->Matches(target, operation)) {
            // A reverse iterator's base lies one past its element, so it is advanced first: for
            // the last of three entries, std::next(it).base() points to index 2.
            list->erase(std::next(it).base());
            return true;
        }
    return false;
}

void GoBackActionsExtension::RemoveAll(AppContext& context, const void* target) {
    if (std::vector<GoBackAction>* list = List(context))
        std::erase_if(*list, [target](const GoBackAction& action) { return action.Target == target; });
}

// The action stays in the list after running; whoever added it must remove it.
void GoBackActionsExtension::RunLast(AppContext& context) {
    std::vector<GoBackAction>* list = List(context);
    if (!list || list->empty()) return;
    // A copy: the action may change the list.
    const std::function<void()> run = list->back().Run;
    if (!run) return;
    GuardedCall(run);
}

}  // namespace corvane
