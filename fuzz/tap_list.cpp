// The --taps list of the command line, as the game and the reference checker read it.

#include <string>

#include "FuzzSupport.hpp"
#include "puzzle/autoplay/TapList.hpp"
#ifdef CORVANE_FUZZ_LEVEL_CHECKER
#include "ReferenceChecker.hpp"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    const std::string text(corvane::fuzz::Text(data, size));
    corvane::fuzz::Refusable([&] {
        const auto taps = corvane::TapList::Parse(text);
        (void)corvane::TapList::Format(taps);
    });
#ifdef CORVANE_FUZZ_LEVEL_CHECKER
    corvane::fuzz::Refusable([&] { (void)levels::ParseTaps(text); });
#endif
    return 0;
}
