/*
 * Swaps the real opener for one that records addresses, so running the test starts no other
 * program. Every address goes through OpenURL, and the recording, the engine's own list and the
 * captured warnings must then agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"

namespace engine {
namespace {

class OpenUrlTest : public EngineTest {};

// Only web, mail and store-page addresses leave the program, and only through the opener (never a shell).
TEST_F(OpenUrlTest, OnlyWebMailAndStoreAddressesAreOpened) {
    std::vector<std::string> handed;
    Application::SetUrlOpener([&](const std::string& url) { handed.push_back(url); });
    const std::vector<std::string> opened = {"https://www.instagram.com/corvane.games/", "http://example.org/a?b=c",
                                             "HTTPS://EXAMPLE.ORG", "mailto:privacy@corvane.example",
                                             "market://details?id=com.corvane.qor"};
    // The scheme alone does not decide: a store search is refused although a store details page is
    // opened, and a web address fails without a host or with a space, line break or control
    // character in it.
    const std::vector<std::string> refused = {"file:///etc/passwd",
                                              "javascript:alert(1)",
                                              "market://search?q=qor",
                                              "https://",
                                              "ftp://example.org",
                                              "https://example.org/ page",
                                              "https://example.org/\n--flag",
                                              "/usr/bin/xterm",
                                              "",
                                              "https://a\x7f"};
    for (const std::string& url : opened) Application::OpenURL(url);
    for (const std::string& url : refused) Application::OpenURL(url);
    // Comparing whole vectors checks order and spelling too, so the upper-case address must arrive
    // unchanged.
    EXPECT_EQ(handed, opened);
    EXPECT_EQ(Application::OpenedURLs(), opened);
    // Ten refused addresses give ten warnings; the empty string counts as one.
    EXPECT_EQ(Console::Captured(LogChannel::Warning).size(), refused.size());
    for (const std::string& url : refused) EXPECT_FALSE(Application::IsOpenableURL(url)) << url;
}

}  // namespace
}  // namespace engine
