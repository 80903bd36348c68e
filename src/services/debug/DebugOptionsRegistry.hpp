#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/helpers/Singleton.hpp"

namespace corvane {

// The options of the debug panel: named actions and properties, grouped by category and ordered by a
// sort number. The panel window shows them; the command line triggers them ("--debug-option NAME[=VALUE]"),
// once loading has finished, through RunRequested. Also the hook tests drive.
class DebugOptionsRegistry : public Singleton<DebugOptionsRegistry> {
public:
    enum class OptionKind {
        Action,    // run by name
        Property,  // read, and set with a value
        ReadOnly,  // read only
    };

    struct Option {
        std::string Name;
        std::string Category;
        std::optional<int> Sort;
        OptionKind Kind = OptionKind::Action;
        std::function<void()> Run;                  // actions
        std::function<std::string()> Get;           // properties
        std::function<bool(std::string_view)> Set;  // writable properties: false for an unusable value
    };

    // One "NAME[=VALUE]" request.
    struct Request {
        std::string Name;
        std::optional<std::string> Value;
    };

    // Adds or replaces (by name) an option. An empty name or a missing function is a programming error.
    void AddAction(std::string name, std::string category, std::optional<int> sort, std::function<void()> run);
    void AddProperty(std::string name, std::string category, std::optional<int> sort, std::function<std::string()> get,
                     std::function<bool(std::string_view)> set = nullptr);
    bool Remove(std::string_view name);
    const Option* Find(std::string_view name) const;
    // The options in panel order: by category (in order of first appearance), then by sort number (options
    // without one last), then by registration.
    std::vector<const Option*> Ordered() const;

    // Parses "NAME" or "NAME=VALUE"; none for an empty name.
    static std::optional<Request> ParseRequest(std::string_view text);
    // Queues a request; false (nothing queued) when it does not parse.
    bool AddRequest(std::string_view text);
    // Collects every "--debug-option NAME[=VALUE]" and "--debug-option=NAME[=VALUE]" of a command line;
    // returns false when one is malformed (the others are still collected).
    bool ParseCommandLine(int argc, const char* const* argv);
    const std::vector<Request>& Requests() const { return requests_; }

    // Runs one option: an action runs, a property with a value is set, a property without one is read.
    // The outcome line is logged and, when `result` is given, stored there. False for an unknown name, an
    // action given a value, a value the property refuses, or a value for a read-only property.
    bool Invoke(const Request& request, std::string* result = nullptr);
    // Runs the queued requests in order, then forgets them. Returns how many succeeded.
    std::size_t RunRequested();

private:
    void Put(Option option);

    std::vector<Option> options_;
    std::vector<Request> requests_;
};

}  // namespace corvane
