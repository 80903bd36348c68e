// The game's entry point: parses the command line, prepares the engine and runs the frame host.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"

namespace {

struct Options {
    int frames = 300;
    bool headless = false;
    std::string prefs;
    std::string data;
};

void usage() {
    std::fprintf(stderr, "usage: corvane [--headless] [--frames N] [--prefs FILE] [--data DIR]\n");
}

// Returns false (after printing why) on a malformed command line.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view flag) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "corvane: %.*s needs a value\n", static_cast<int>(flag.size()), flag.data());
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const char* text = value(arg);
            if (!text)
                return false;
            std::string_view s = text;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), options.frames);
            if (ec != std::errc() || end != s.data() + s.size() || options.frames < 0) {
                std::fprintf(stderr, "corvane: --frames needs a whole number of frames, not '%s'\n", text);
                return false;
            }
        } else if (arg == "--prefs") {
            const char* text = value(arg);
            if (!text)
                return false;
            options.prefs = text;
        } else if (arg == "--data") {
            const char* text = value(arg);
            if (!text)
                return false;
            options.data = text;
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return false;
        } else {
            std::fprintf(stderr, "corvane: unknown argument '%s'\n", argv[i]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }

    engine::StaticReset::RunAll();
    if (!options.prefs.empty())
        engine::PlayerPrefsStore::SetPath(options.prefs);
    if (!options.data.empty())
        engine::Application::SetDataPath(options.data);

    auto& host = engine::FrameHost::Instance();
    host.SetClock(engine::FrameHost::Clock::Real, /*paced=*/false);

    engine::Console::Log("Corvane: starting headless for " + std::to_string(options.frames) + " frames");
    int ran = host.Run(options.frames);
    host.Shutdown();
    engine::Console::Log("Corvane: stopped after " + std::to_string(ran) + " frames");
    return 0;
}
