/*
 * Checks how a system language is found from a POSIX locale name, from an exact language name and
 * from the process environment. A locale goes through FromLocale and back through Name, so each
 * row compares plain text and a failure prints the locale. The environment test overwrites LC_ALL,
 * LC_MESSAGES and LANG of the running process step by step, then puts back what it found at its
 * start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/SystemLanguage.hpp"

namespace engine {
namespace {

TEST(SystemLanguageTest, LocaleNamesGiveTheirLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Case, codeset and @modifier make no difference in these rows; the region matters for zh,
    // where CN is simplified, TW and HK are traditional, and a bare zh stays plain Chinese. The
    // language part has to match whole, so "deu" is not taken for "de".
    for (const Case& c :
         {Case{"de_DE.UTF-8", "German"}, Case{"de", "German"}, Case{"DE_at", "German"},
          Case{"en_GB.UTF-8@euro", "English"}, Case{"pt_BR", "Portuguese"}, Case{"nb_NO.UTF-8", "Norwegian"},
          Case{"sr_RS@latin", "SerboCroatian"}, Case{"zh_CN.UTF-8", "ChineseSimplified"},
          Case{"zh_TW", "ChineseTraditional"}, Case{"zh_HK", "ChineseTraditional"}, Case{"zh", "Chinese"},
          Case{"iw_IL", "Hebrew"}, Case{"C", "Unknown"}, Case{"POSIX", "Unknown"}, Case{"C.UTF-8", "Unknown"},
          Case{"", "Unknown"}, Case{"xx_YY", "Unknown"}, Case{"deu", "Unknown"}}) {
        EXPECT_EQ(SystemLanguages::Name(SystemLanguages::FromLocale(c.locale)), c.language) << c.locale;
    }
}

TEST(SystemLanguageTest, NamesAreTheEnginesFortyThree) {
    EXPECT_EQ(SystemLanguages::Names().size(), 43u);
    EXPECT_EQ(SystemLanguages::FromName("German"), SystemLanguage::German);
    // The numbers are pinned as well as the names, so an enumerator inserted before German or
    // Unknown fails here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::German), 15);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    // An unmatched name gives an empty result, unlike FromLocale, which answers Unknown.
    EXPECT_FALSE(SystemLanguages::FromName("german"));
    EXPECT_FALSE(SystemLanguages::FromName("Klingon"));
}

// LC_ALL, then LC_MESSAGES, then LANG; an empty variable counts as unset.
TEST(SystemLanguageTest, TheFirstSetLocaleVariableDecides) {
    struct Saved {
        const char* name;
        // A copy, because later setenv calls may invalidate the pointer that getenv returned.
        std::string value;
        // Tells a variable that was set to an empty string from one that was not set at all.
        bool set;
    };
    Saved saved[] = {{"LC_ALL", {}, false}, {"LC_MESSAGES", {}, false}, {"LANG", {}, false}};
    for (Saved& s : saved)
        if (const char* v = std::getenv(s.name)) s.value = v, s.set = true;

    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(SystemLanguages::FromEnvironment(), SystemLanguage::French);
    ::setenv("LC_ALL", "it_IT", 1);
    EXPECT_EQ(SystemLanguages::FromEnvironment(), SystemLanguage::Italian);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(SystemLanguages::FromEnvironment(), SystemLanguage::German);
    ::setenv("LANG", "C", 1);
    EXPECT_EQ(SystemLanguages::FromEnvironment(), SystemLanguage::Unknown);
    ::unsetenv("LANG");
    EXPECT_EQ(SystemLanguages::FromEnvironment(), SystemLanguage::Unknown);

    // The checks above are EXPECTs, which do not leave the function, so a failed one still reaches
    // this restore; an ASSERT would skip it.
    for (const Saved& s : saved) {
        if (s.set)
            ::setenv(s.name, s.value.c_str(), 1);
        else
            ::unsetenv(s.name);
    }
}

}  // namespace
}  // namespace engine
