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
        if (value.is_number_unsigned()) return Convert<T>(value.template get<std::uint64_t>());
        if (value.is_number_integer()) return Convert<T>(value.template get<std::int64_t>());
        if (value.is_number_float()) return Convert<T>(value.template get<double>());
        return std::nullopt;
    }

    // The same rules for a number already read by other means (a remote value's integer or double).
    template <typename T, typename From>
    static std::optional<T> Convert(From number) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "JsonNumber reads numbers only");
        static_assert(std::is_arithmetic_v<From> && !std::is_same_v<From, bool>, "JsonNumber reads numbers only");
        if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_integral_v<From>) {
                if (!std::in_range<T>(number)) return std::nullopt;
                return static_cast<T>(number);
            } else {
                const double wide = static_cast<double>(number);
                if (!std::isfinite(wide) || wide != std::trunc(wide)) return std::nullopt;
                // The bounds are powers of two, so they are exact in a double: [-2^digits, 2^digits) for a
                // signed type, [0, 2^digits) for an unsigned one.
                const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
                const double lowest = std::is_signed_v<T> ? -limit : 0.0;
                if (wide < lowest || wide >= limit) return std::nullopt;
                return static_cast<T>(wide);
            }
        } else {
            const double wide = static_cast<double>(number);
            if (!std::isfinite(wide)) return std::nullopt;
            if (std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(wide);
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
