#pragma once

// Shared by the fuzz targets: each target defines LLVMFuzzerTestOneInput over one reader of outside input.
// Built with clang's libFuzzer (CORVANE_FUZZ) the entry is driven by the fuzzer; otherwise SeedRunner.cpp
// runs it once over every file of the seed folders given on the command line.
//
// A reader refusing its input (an exception derived from std::exception, a false return, a warning) is
// the expected outcome for most inputs; what the fuzzer looks for is everything else: crashes, undefined
// behaviour, leaks, runaway allocations and exceptions of other kinds.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace corvane::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The engine's log stays quiet (thousands of inputs a second each log their refusal) and captures nothing.
inline void QuietLog() {
    static const bool once = [] {
        engine::Console::SetEcho(false);
        return true;
    }();
    (void)once;
}

// Runs a reader; an error it reports by a standard exception is a refusal, not a fault.
template <class F>
void Refusable(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

// Reads into a configuration component held by a scene object made for the read and destroyed after it.
template <class T, class F>
void OnComponent(F&& read) {
    engine::GameObject* holder = engine::GameObject::Create("FuzzHolder");
    T& component = holder->AddComponent<T>();
    Refusable([&] { read(component); });
    engine::Object::DestroyImmediate(holder);
}

}  // namespace corvane::fuzz
