// Which language the program shows, and the catalogue behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "screen/language.h"
#include "screen/services.h"
#include "tests/support/snapshot.h"

namespace tessaro {
namespace {

// Checks how the language is picked from environment variables or a command-line code, how a
// gettext catalogue is found and loaded, and how numbered places in a message are filled. The
// environment cases are answered from a map through a lookup function, so the process's own
// variables play no part in them. useLanguage sets a state that tr and currentLanguage read
// afterwards, so the tests that call it end with Japanese in force.
struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    Language expected;
};

// LC_ALL wins over LC_MESSAGES, and that over LANG. A LANGUAGE list is tried from left to right,
// so fr:de:en gives English. It outranks the locale even when nothing in it is usable:
// LANG=en_US.UTF-8 with only fr in the list gives Japanese.
TEST(Language, ChosenByTheEnvironmentInTheUsualOrder) {
    const EnvironmentCase cases[] = {
        {{}, Language::Japanese},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en_GB"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LANG", "C.UTF-8"}}, Language::Japanese},
        {{{"LANG", "C"}}, Language::Japanese},
        {{{"LANG", "POSIX"}}, Language::Japanese},
        {{{"LANG", "de_DE.UTF-8"}}, Language::Japanese},  // no catalogue
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja"}}, Language::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en_GB:ja"}}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:de:en"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr"}}, Language::Japanese},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, Language::English},
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, Language::Japanese},  // as gettext: C reads no LANGUAGE
        {{{"LANGUAGE", "en"}}, Language::Japanese},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, Language::English},
    };
    for (const EnvironmentCase& c : cases) {
        std::string shown;
        for (const auto& [k, v] : c.variables) shown += k + "=" + v + " ";
        // Returns null for an absent variable, as getenv does. The pointer outlives the call
        // because c refers into the cases array.
        const auto get = [&](const char* name) -> const char* {
            const auto it = c.variables.find(name);
            return it == c.variables.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(languageFromEnvironment(get), c.expected) << shown;
    }
}

TEST(Language, CommandLineCodes) {
    EXPECT_EQ(parseLanguage("ja"), Language::Japanese);
    EXPECT_EQ(parseLanguage("en"), Language::English);
    for (const char* bad : {"", "EN", "en_US", "fr", "japanese"}) EXPECT_FALSE(parseLanguage(bad)) << bad;
}

TEST(Language, EnglishFromTheBuildsCatalogueAndJapaneseUntouched) {
    EXPECT_EQ(std::string(tr("六 角 大 戦")), "六 角 大 戦");
    ASSERT_TRUE(useLanguage(Language::English, TESSARO_LOCALE_DIR));
    EXPECT_EQ(currentLanguage(), Language::English);
    EXPECT_EQ(std::string(tr("六 角 大 戦")), "Hex War");
    EXPECT_EQ(tr(std::string_view("ＹＥＳ")), "Yes");
    EXPECT_EQ(std::string(tr("まだ訳のない言葉")), "まだ訳のない言葉");  // not in the catalogue: as it is
    EXPECT_EQ(tr(std::string_view("まだ訳のない言葉")), "まだ訳のない言葉");
    // The bare text has a translation, but not under this context; the fallback is the text
    // without the context.
    EXPECT_EQ(std::string(trc("no such context", "ＹＥＳ")), "ＹＥＳ");
    useLanguage(Language::Japanese, "");
    EXPECT_EQ(std::string(tr("六 角 大 戦")), "六 角 大 戦");
}

// A catalogue that is missing, unreadable or damaged leaves the texts Japanese.
TEST(Language, NoUsableCatalogueFallsBackToJapanese) {
    namespace fs = std::filesystem;
    const fs::path root = testing::outputDir() / "bad-catalogues";
    const std::string header = "\xde\x12\x04\x95";  // the .mo magic number, then nothing sound
    // The truncated file is 4 bytes of magic number and 8 of zeros, 12 in all, less than the
    // 28-byte header of a .mo file.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""}, {"garbage", "not a catalogue at all\n"}, {"truncated", header + std::string(8, '\0')}};
    for (const auto& [name, bytes] : damaged) {
        const fs::path dir = root / name;
        fs::create_directories(dir / "en" / "LC_MESSAGES");
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before useLanguage looks for them.
        std::ofstream(dir / "en" / "LC_MESSAGES" / "tessaro.mo", std::ios::binary) << bytes;
        // A fresh domain directory each time: gettext keeps what it once loaded.
        EXPECT_FALSE(useLanguage(Language::English, dir.string())) << name;
        EXPECT_EQ(currentLanguage(), Language::Japanese) << name;
        EXPECT_EQ(std::string(tr("六 角 大 戦")), "六 角 大 戦") << name;
    }
    EXPECT_FALSE(useLanguage(Language::English, (root / "none").string()));
    EXPECT_FALSE(useLanguage(Language::English, ""));
    EXPECT_EQ(currentLanguage(), Language::Japanese);
}

TEST(Language, CatalogueFoundBesideTheProgramOrInstalled) {
    namespace fs = std::filesystem;
    const fs::path root = testing::outputDir() / "locale-search";
    // Leftovers of an earlier run could put a catalogue where a case expects none.
    fs::remove_all(root);
    const auto put = [](const fs::path& dir) {
        fs::create_directories(dir / "en" / "LC_MESSAGES");
        std::ofstream(dir / "en" / "LC_MESSAGES" / "tessaro.mo") << "x";
    };
    put(root / "build" / "locale");
    put(root / "usr" / "share" / "locale");
    put(root / "elsewhere");
    // The path found for the second program goes through usr/games/.., which resolves only if
    // usr/games exists.
    fs::create_directories(root / "usr" / "games");
    // No program file is ever created: only the directory part of its path matters. Each case has
    // at most one place with a catalogue, so the results do not depend on the search order.
    EXPECT_EQ(findLocaleDir((root / "build" / "tessaro").string(), ""), (root / "build" / "locale").string());
    EXPECT_EQ(findLocaleDir((root / "usr" / "games" / "tessaro").string(), ""),
              (root / "usr" / "games" / ".." / "share" / "locale").string());
    EXPECT_EQ(findLocaleDir((root / "opt" / "tessaro").string(), (root / "elsewhere").string()),
              (root / "elsewhere").string());
    EXPECT_EQ(findLocaleDir((root / "opt" / "tessaro").string(), (root / "nowhere").string()), "");
}

TEST(Message, NumberedPlacesFilledAsPrintTextPrints) {
    struct Case {
        const char* text;
        // The list's backing array lives as long as cases only because each Case is
        // brace-initialized in place; a Case returned from a helper would leave it dangling.
        std::initializer_list<PrintItem> items;
        const char* expected;
    };
    // A number brings its own blanks: 7 becomes " 7 ", so with the blank already in the text two
    // stand before 人. A place with no matching item, or no closing brace, stays as written.
    const Case cases[] = {
        {"兵が{1} 人過剰です", {7}, "兵が 7  人過剰です"},
        {"{2}国は{1}が支配下においた", {"秦", "韓"}, "韓国は秦が支配下においた"},
        {"{1} and {1}", {-3}, "-3  and -3 "},
        {"no places", {1}, "no places"},
        {"{3} is past the items, {0} is no place, {x} neither", {1}, "{3} is past the items, {0} is no place, {x} neither"},
        {"{1", {1}, "{1"},
    };
    for (const Case& c : cases) EXPECT_EQ(message(c.text, c.items), c.expected) << c.text;
}

}  // namespace
}  // namespace tessaro
