// A preferences file found on disk: opened by the store (which moves a bad one aside), read and saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzSupport.hpp"
#include "engine/PlayerPrefsStore.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    // The process id in the name keeps fuzzers running side by side out of each other's files.
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("corvane-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    const std::filesystem::path file = folder / "prefs.sqlite";
    // Clears whatever an interrupted earlier run left, including files the store moved aside, so
    // each input starts alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner scope closes and flushes the stream before the store opens the file.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    corvane::fuzz::Refusable([&] {
        engine::PlayerPrefsStore store(file);
        for (const engine::PrefEntry& entry : store.GetAll()) (void)store.GetString(entry.key);
        store.SetInt("fuzz", 1);
        (void)store.Save();
    });
    // The store died with the lambda's scope, so its file is no longer in use here.
    std::filesystem::remove_all(folder);
    return 0;
}
