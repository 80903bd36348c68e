#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Converts a number read from JSON into a C++ number without a cast that could overflow. Every reader of
// outside JSON (saved user data, configuration files, catalogs) takes its numbers through here, so a value
// that does not fit is refused in one way everywhere instead of wrapping or being undefined:
// - an integer target takes a JSON integer inside its range, or a JSON float that is a whole number inside
//   its range (3.0 reads as 3, 3.5 does not);
// - a floating-point target takes any finite JSON number inside its range;
// - anything else (another JSON type, a fraction for an integer, infinity, out of range) gives no value.
// Json is any nlohmann basic_json (plain or ordered).
class JsonNumber {
public:
    template <typename T, typename Json>
    static std::optional<T> Get(const Json& value) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "JsonNumber reads numbers only");
        if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                const std::uint64_t wide = value.template get<std::uint64_t>();
                if (!std::in_range<T>(wide)) return std::nullopt;
                return static_cast<T>(wide);
            }
            if (value.is_number_integer()) {
                const std::int64_t wide = value.template get<std::int64_t>();
                if (!std::in_range<T>(wide)) return std::nullopt;
                return static_cast<T>(wide);
            }
            if (value.is_number_float()) {
                const double number = value.template get<double>();
                if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
                // The bounds are powers of two, so they are exact in a double: [-2^digits, 2^digits) for a
                // signed type, [0, 2^digits) for an unsigned one.
                const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
                const double lowest = std::is_signed_v<T> ? -limit : 0.0;
                if (number < lowest || number >= limit) return std::nullopt;
                return static_cast<T>(number);
            }
            return std::nullopt;
        } else {
            if (!value.is_number()) return std::nullopt;
            const double number = value.template get<double>();
            if (!std::isfinite(number)) return std::nullopt;
            if (std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(number);
        }
    }

    // What a reader says it expected when Get gives no value: "a whole number from -2147483648 to
    // 2147483647", "a finite number".
    template <typename T>
    static std::string Expected() {
        if constexpr (std::is_integral_v<T>) {
            return "a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                   std::to_string(std::numeric_limits<T>::max());
        } else {
            return "a finite number";
        }
    }
};

}  // namespace engine
