#pragma once

#include <string>
#include <string_view>

namespace corvane {

namespace detail {
template <typename T>
constexpr std::string_view RawTypeName() {
    // GCC and Clang spell the template argument in the function signature: "... [with T = ns::Name; ...]"
    // (GCC) or "... [T = ns::Name]" (Clang).
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto begin = signature.find(marker) + marker.size();
    constexpr auto end = signature.find_first_of(";]", begin);
    return signature.substr(begin, end - begin);
}
}  // namespace detail

// The printable full name of a class: its namespaces and name joined by ".", where the framework's own
// namespace corvane is left out ("Qor::CellView" -> "Qor.CellView", "corvane::LoaderCollection" ->
// "LoaderCollection"). Loggers are named by it.
template <typename T>
std::string TypeName() {
    const std::string_view raw = detail::RawTypeName<T>();
    constexpr std::string_view ownNamespace = "corvane::";
    std::string name;
    name.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const bool atNameStart = i == 0 || raw[i - 1] == '<' || raw[i - 1] == ' ' || raw[i - 1] == ',';
        if (atNameStart && raw.substr(i, ownNamespace.size()) == ownNamespace) {
            i += ownNamespace.size() - 1;  // the framework's own namespace is left out, also in arguments
        } else if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(raw[i]);
        }
    }
    return name;
}

}  // namespace corvane
