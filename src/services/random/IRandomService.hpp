#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "services/random/EnumValues.hpp"

namespace corvane {

// A seeded source of random values. Every mapping is fixed draw for draw (see RandomService), so one seed gives
// one sequence of results on every platform.
class IRandomService {
public:
    virtual ~IRandomService() = default;

    // True when a Float() draw falls below chance.
    virtual bool Bool(float chance) = 0;
    // A non-negative integer below 2^31 - 1.
    virtual int32_t Int() = 0;
    // An integer in [0, maxValue); maxValue must not be negative.
    virtual int32_t Int(int32_t maxValue) = 0;
    // An integer in [minValue, maxValue); minValue when both are equal; minValue must not exceed maxValue.
    virtual int32_t Int(int32_t minValue, int32_t maxValue) = 0;
    // 1 or -1, from one Int(0, 2) draw.
    virtual int32_t Sign() = 0;
    // A double in [0, 1) rounded to single precision (so a draw just below 1 may give 1.0f).
    virtual float Float() = 0;
    // (maxValue - minValue) * Float() + minValue in single precision, applied as written for reversed bounds.
    virtual float Float(float minValue, float maxValue) = 0;
    // x, then y (then z): one Float(min, max) draw per coordinate.
    virtual engine::Vector2 Vector2(engine::Vector2 min, engine::Vector2 max) = 0;
    virtual engine::Vector3 Vector3(engine::Vector3 min, engine::Vector3 max) = 0;
    // length characters of A-Z, a-z, 0-9, one Int(0, 62) draw each; empty (and no draw) below length 1.
    virtual std::string String(int32_t length) = 0;

    // The element at Int(0, count) of any sized random-access list; the list must not be empty.
    template <typename R>
    requires std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>
    decltype(auto) Element(const R& elements) {
        const auto count = std::ranges::size(elements);
        if (count == 0) {
            throw std::invalid_argument("IRandomService::Element: the list is empty");
        }
        return std::ranges::begin(elements)[Int(0, static_cast<int32_t>(count))];
    }
    template <typename T>
    T Element(std::initializer_list<T> elements) {
        return Element(std::span<const T>(elements.begin(), elements.size()));
    }

    // Element over the enumeration's defined values, passed in their declaration order (C++ cannot list them).
    template <typename R>
    requires std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>
        std::ranges::range_value_t<const R> Enum(const R& definedValues) {
        return Element(definedValues);
    }
    template <typename E>
    E Enum(std::initializer_list<E> definedValues) {
        return Element(std::span<const E>(definedValues.begin(), definedValues.size()));
    }
    // Over the values declared in EnumValues<E>.
    template <typename E>
    E Enum() {
        return Enum(EnumValues<E>::values);
    }
};

}  // namespace corvane
