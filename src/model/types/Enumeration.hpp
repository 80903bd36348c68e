#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

namespace corvane {

// Base of enumerations whose values are named objects instead of numbers (flying-particle kinds and the
// like). A value is identified by its name; derived classes only give the set of values a name.
class Enumeration {
public:
    explicit Enumeration(std::string name) : enumName(std::move(name)) {}
    virtual ~Enumeration() = default;

    Enumeration(const Enumeration&) = default;
    Enumeration(Enumeration&&) = default;
    Enumeration& operator=(const Enumeration&) = default;
    Enumeration& operator=(Enumeration&&) = default;

    void ChangeName(std::string name) { enumName = std::move(name); }

    const std::string& ToString() const { return enumName; }

    // Typed equality: two values with equal names are equal, whatever their derived classes are.
    bool Equals(const Enumeration* other) const {
        if (other == nullptr) return false;
        if (other == this) return true;
        return enumName == other->enumName;
    }

    // General equality: the run-time classes must match as well; this is the equality keys and sets use.
    bool EqualsObject(const Enumeration* other) const {
        if (other == nullptr) return false;
        if (other == this) return true;
        if (typeid(*this) != typeid(*other)) return false;
        return enumName == other->enumName;
    }

    std::size_t GetHashCode() const { return std::hash<std::string>{}(enumName); }

    friend bool operator==(const Enumeration& a, const Enumeration& b) { return a.EqualsObject(&b); }

    // Ordering by run-time class, then by name, so that values can key ordered containers: two values are
    // equivalent in the order exactly when == holds (same class, same name).
    friend bool operator<(const Enumeration& a, const Enumeration& b) {
        const std::type_info& ta = typeid(a);
        const std::type_info& tb = typeid(b);
        if (ta != tb) return ta.before(tb);
        return a.enumName < b.enumName;
    }

    std::string enumName;
};

}  // namespace corvane
