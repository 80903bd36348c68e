/*
 * Keeps the debug options in a flat list keyed by name and runs them on request. AddAction and
 * AddProperty check their functions and store through Put, while Find is the lookup behind Invoke.
 * Text requests take a separate path: ParseCommandLine and AddRequest only queue them, and
 * RunRequested later passes them to Invoke, so an option need not be registered yet when its
 * request is parsed. Nothing here takes a lock.
 */
#include "services/debug/DebugOptionsRegistry.hpp"

#include <algorithm>
#include <stdexcept>

#include "services/logging/LibraryLogger.hpp"

namespace corvane {

namespace {

LibraryLogger& Log() {
    static LibraryLogger logger("DebugOptions");
    return logger;
}

}  // namespace

// A replaced option keeps its place in the list, and so its rank among options with equal sort
// numbers. Adding a new one may move the list's storage, which invalidates pointers obtained
// earlier from Find or Ordered.
void DebugOptionsRegistry::Put(Option option) {
    if (option.Name.empty()) throw std::invalid_argument("DebugOptionsRegistry: an option needs a name");
    const auto it = std::find_if(options_.begin(), options_.end(),
                                 [&](const Option& existing) { return existing.Name == option.Name; });
    if (it != options_.end())
        *it = std::move(option);
    else
        options_.push_back(std::move(option));
}

void DebugOptionsRegistry::AddAction(std::string name, std::string category, std::optional<int> sort,
                                     std::function<void()> run) {
    if (!run) throw std::invalid_argument("DebugOptionsRegistry: the action " + name + " needs a function");
    Put(Option{std::move(name), std::move(category), sort, OptionKind::Action, std::move(run), nullptr, nullptr});
}

void DebugOptionsRegistry::AddProperty(std::string name, std::string category, std::optional<int> sort,
                                       std::function<std::string()> get, std::function<bool(std::string_view)> set) {
    if (!get) throw std::invalid_argument("DebugOptionsRegistry: the property " + name + " needs a getter");
    // The presence of a setter alone decides the kind, so Invoke can call Set on a Property
    // without a check.
    const OptionKind kind = set ? OptionKind::Property : OptionKind::ReadOnly;
    Put(Option{std::move(name), std::move(category), sort, kind, nullptr, std::move(get), std::move(set)});
}

bool DebugOptionsRegistry::Remove(std::string_view name) {
    const auto it =
        std::find_if(options_.begin(), options_.end(), [&](const Option& option) { return option.Name == name; });
    if (it == options_.end()) return false;
    options_.erase(it);
    return true;
}

// The pointer leads into the option list and holds only until the next add or remove.
const DebugOptionsRegistry::Option* DebugOptionsRegistry::Find(std::string_view name) const {
    const auto it =
        std::find_if(options_.begin(), options_.end(), [&](const Option& option) { return option.Name == name; });
    return it == options_.end() ? nullptr : &*it;
}

// Sorts pointers, leaving the stored registration order untouched. With sort numbers 2, none, 0
// and 2 in one category, the result is 0, the first 2, the second 2, then the one without a
// number.
std::vector<const DebugOptionsRegistry::Option*> DebugOptionsRegistry::Ordered() const {
    // Views of the options' own category strings, valid because the list does not change during
    // this call.
    std::vector<std::string_view> categories;
    for (const Option& option : options_)
        if (std::find(categories.begin(), categories.end(), option.Category) == categories.end())
            categories.push_back(option.Category);
    std::vector<const Option*> ordered;
    ordered.reserve(options_.size());
    for (const Option& option : options_) ordered.push_back(&option);
    const auto categoryIndex = [&](const Option* option) {
        return std::find(categories.begin(), categories.end(), option->Category) - categories.begin();
    };
    // The sort must be stable: options that compare equal, including two without a number, keep
    // their registration order.
    std::stable_sort(ordered.begin(), ordered.end(), [&](const Option* a, const Option* b) {
        const auto ca = categoryIndex(a);
        const auto cb = categoryIndex(b);
        if (ca != cb) return ca < cb;
        // Presence is compared before the numbers, otherwise a missing number would count as 0 and
        // land ahead of 1.
        if (a->Sort.has_value() != b->Sort.has_value()) return a->Sort.has_value();
        return a->Sort.value_or(0) < b->Sort.value_or(0);
    });
    return ordered;
}

std::optional<DebugOptionsRegistry::Request> DebugOptionsRegistry::ParseRequest(std::string_view text) {
    // Only the first "=" separates: "A=b=c" gives the name "A" and the value "b=c". Without "=",
    // the search yields npos and the name is the whole text.
    const auto equals = text.find('=');
    Request request;
    request.Name = std::string(text.substr(0, equals));
    if (request.Name.empty()) return std::nullopt;
    // "A=" carries an empty value, which is not the same as none: Invoke tries to set the property
    // instead of reading it.
    if (equals != std::string_view::npos) request.Value = std::string(text.substr(equals + 1));
    return request;
}

bool DebugOptionsRegistry::AddRequest(std::string_view text) {
    auto request = ParseRequest(text);
    if (!request) {
        Log().Error("The debug option request \"" + std::string(text) + "\" has no option name");
        return false;
    }
    requests_.push_back(std::move(*request));
    return true;
}

bool DebugOptionsRegistry::ParseCommandLine(int argc, const char* const* argv) {
    constexpr std::string_view flag = "--debug-option";
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes an empty text, which matches neither form of the flag.
        const std::string_view arg = argv[i] != nullptr ? std::string_view(argv[i]) : std::string_view();
        if (arg == flag) {
            if (i + 1 >= argc) {
                Log().Error("--debug-option needs NAME[=VALUE]");
                ok = false;
                continue;
            }
            // AddRequest stands before "&& ok" so that it still runs after an earlier failure. The
            // increment consumes the next argument as the request, even if it starts with dashes.
            ok = AddRequest(argv[++i]) && ok;
        } else if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=') {
            // The length test makes the index of the "=" valid, and the "=" test keeps longer
            // flags such as "--debug-options" from matching.
            ok = AddRequest(arg.substr(flag.size() + 1)) && ok;
        }
    }
    return ok;
}

// Unknown names and refused values end in a logged line and false, but an exception thrown by an
// option's own function passes through to the caller.
bool DebugOptionsRegistry::Invoke(const Request& request, std::string* result) {
    std::string line;
    bool ok = false;
    const Option* option = Find(request.Name);
    if (option == nullptr) {
        line = "Unknown debug option " + request.Name;
    } else if (option->Kind == OptionKind::Action) {
        if (request.Value) {
            line = "The debug option " + request.Name + " is an action and takes no value";
        } else {
            // Copy first: the action may replace options of the registry.
            const std::function<void()> run = option->Run;
            run();
            line = "Debug option " + request.Name + " run";
            ok = true;
        }
    } else if (!request.Value) {
        line = "Debug option " + request.Name + " = " + option->Get();
        ok = true;
    } else if (option->Kind == OptionKind::ReadOnly) {
        line = "The debug option " + request.Name + " is read-only";
    } else {
        // Both are copied for the same reason as an action's function: the setter may change the
        // registry, and the getter is still needed afterwards.
        const auto set = option->Set;
        const auto get = option->Get;
        if (set(*request.Value)) {
            // The value is read back through the getter, so the line shows what the property now
            // holds, not the text that was sent.
            line = "Debug option " + request.Name + " set to " + get();
            ok = true;
        } else {
            line = "The debug option " + request.Name + " refuses the value \"" + *request.Value + "\"";
        }
    }
    if (ok)
        Log().Info(line);
    else
        Log().Error(line);
    if (result != nullptr) *result = line;
    return ok;
}

std::size_t DebugOptionsRegistry::RunRequested() {
    std::vector<Request> requests;
    // The queue is emptied before anything runs. A request that an option adds meanwhile goes into
    // the fresh queue and waits for the next call, and the loop's list cannot change under it.
    requests.swap(requests_);
    std::size_t succeeded = 0;
    for (const Request& request : requests)
        if (Invoke(request)) ++succeeded;
    return succeeded;
}

}  // namespace corvane
