#pragma once

#include <utility>

#include "services/helpers/DefaultValue.hpp"

namespace corvane {

// A value with a flag that tells whether it counts. Unlike std::optional the value is always stored: the
// conversion to T yields it even when HasValue is false.
template <typename T>
struct Optional {
    bool HasValue = false;
    T Value{};

    Optional() = default;
    Optional(T value, bool hasValue) : HasValue(hasValue), Value(std::move(value)) {}

    T Get() const { return HasValue ? Value : DefaultValue<T>::Get(); }
    T Get(T defaultValue) const { return HasValue ? Value : std::move(defaultValue); }

    bool TryGet(T& value) const {
        value = HasValue ? Value : DefaultValue<T>::Get();
        return HasValue;
    }
    bool TryGet(T defaultValue, T& value) const {
        value = HasValue ? Value : std::move(defaultValue);
        return HasValue;
    }

    operator T() const { return Value; }  // NOLINT(google-explicit-constructor): the stored value, always
};

}  // namespace corvane
