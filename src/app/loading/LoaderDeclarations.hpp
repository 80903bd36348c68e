#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/loading/LoaderType.hpp"
#include "services/logging/TypeName.hpp"

namespace corvane {

class Loader;

// A loader type as the collection sees it: its run-time identity and its printable full name.
struct LoaderTypeRef {
    std::type_index Type;
    std::string Name;

    friend bool operator==(const LoaderTypeRef& a, const LoaderTypeRef& b) { return a.Type == b.Type; }
};

// The loader types this loader waits for. Declared in a loader class as
//     using After = LoadAfter<ALoader, BLoader>;
// The listed types may be only declared in the loader's header; they must be complete (their headers
// included) in every file that creates the loader, where its declarations are read and checked.
template <class... Ts>
struct LoadAfter {};

// The loader types that wait for this loader:  using Before = LoadBefore<XLoader>;
template <class... Ts>
struct LoadBefore {};

// The loader's classification:  using Kind = LoaderKind<LoaderType::UI>;
template <LoaderType V>
struct LoaderKind {
    static constexpr LoaderType Value = V;
};

// What a loader class declares, read once per class.
struct LoaderInfo {
    std::type_index Type;
    std::string Name;
    bool HasAfter = false;
    bool HasBefore = false;
    std::vector<LoaderTypeRef> After;
    std::vector<LoaderTypeRef> Before;
    bool HasKind = false;
    LoaderType Kind = LoaderType::Simple;

    template <class T>
    static const LoaderInfo& Of();
};

namespace loader_detail {

template <class T>
LoaderTypeRef RefOf() {
    static_assert(std::is_base_of_v<Loader, T>, "Type Loader is not Assignable from this type");
    return LoaderTypeRef{typeid(T), TypeName<T>()};
}

template <class List>
struct Refs;

template <template <class...> class L, class... Ts>
struct Refs<L<Ts...>> {
    static std::vector<LoaderTypeRef> Get() { return {RefOf<Ts>()...}; }
};

template <class T>
concept DeclaresAfter = requires {
    typename T::After;
};
template <class T>
concept DeclaresBefore = requires {
    typename T::Before;
};
template <class T>
concept DeclaresKind = requires {
    T::Kind::Value;
};

template <class T, template <class...> class Expected>
struct IsListOf : std::false_type {};
template <template <class...> class Expected, class... Ts>
struct IsListOf<Expected<Ts...>, Expected> : std::true_type {};

}  // namespace loader_detail

template <class T>
const LoaderInfo& LoaderInfo::Of() {
    static const LoaderInfo info = [] {
        LoaderInfo made{typeid(T), TypeName<T>(), false, false, {}, {}, false, LoaderType::Simple};
        if constexpr (loader_detail::DeclaresAfter<T>) {
            static_assert(loader_detail::IsListOf<typename T::After, LoadAfter>::value,
                          "After must be declared as LoadAfter<...>");
            made.HasAfter = true;
            made.After = loader_detail::Refs<typename T::After>::Get();
        }
        if constexpr (loader_detail::DeclaresBefore<T>) {
            static_assert(loader_detail::IsListOf<typename T::Before, LoadBefore>::value,
                          "Before must be declared as LoadBefore<...>");
            made.HasBefore = true;
            made.Before = loader_detail::Refs<typename T::Before>::Get();
        }
        if constexpr (loader_detail::DeclaresKind<T>) {
            made.HasKind = true;
            made.Kind = T::Kind::Value;
        }
        return made;
    }();
    return info;
}

}  // namespace corvane
