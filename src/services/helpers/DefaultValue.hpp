#pragma once

#include "engine/Math.hpp"

namespace corvane {

// The "nothing here" value of a type that the helpers return for an empty list or an unset optional: a
// value-initialised T, except where the engine's value type starts from something else. A colour's default
// is all four channels 0 (not the engine's opaque black), a quaternion's all four components 0. Other types
// may specialise this where their empty value differs.
template <typename T>
struct DefaultValue {
    static T Get() { return T{}; }
};

template <>
struct DefaultValue<engine::Color> {
    static engine::Color Get() { return engine::Color(0, 0, 0, 0); }
};

template <>
struct DefaultValue<engine::Quaternion> {
    static engine::Quaternion Get() { return engine::Quaternion(0, 0, 0, 0); }
};

}  // namespace corvane
