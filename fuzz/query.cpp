// The query of a received deep link, and the level number the level processor reads from it.

#include <string>

#include "FuzzSupport.hpp"
#include "level/LevelDynamicLinkProcessor.hpp"
#include "services/deeplinks/HttpUtility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    const std::string_view text = corvane::fuzz::Text(data, size);
    corvane::fuzz::Refusable([&] {
        const corvane::QueryParameters query = corvane::HttpUtility::ParseQueryString(text, true);
        if (const std::string* level = query.Find("level"))
            (void)corvane::LevelDynamicLinkProcessor::ParseLevel(*level);
    });
    corvane::fuzz::Refusable([&] { (void)corvane::HttpUtility::ParseQueryString(text); });
    (void)corvane::HttpUtility::UrlDecode(text);
    (void)corvane::LevelDynamicLinkProcessor::ParseLevel(text);
    return 0;
}
