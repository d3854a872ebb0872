// Which language the program shows, and the catalogues behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "screen/language/language.h"
#include "screen/services.h"
#include "tests/support/catalogues.h"
#include "tests/support/snapshot.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using testing::moBytes;
using testing::writeCatalogue;
using Names = std::vector<std::string>;

// Follows the choice of language from the environment to the text shown: variables give a list of
// wanted names, each name gives the catalogues that may serve it, and useLanguages loads what it
// finds in a folder. The outcome is state shared by the whole process, which tr, trc and
// currentLanguage read, so tests that change it go back to Japanese, the language of the
// originals, when they end. The search for the catalogue folder and the filling of numbered places
// in messages are checked on their own.
TEST(Language, ChosenByTheEnvironmentAsGettextReadsIt) {
    // A variable absent from the map is unset, which differs from one set to an empty string. The
    // expected names stand in order of preference.
    struct Case {
        std::map<std::string, std::string> variables;
        Names expected;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE then replaces the result with its
    // colon-separated list, less the empty items, but only if a locale is set and is neither C nor
    // POSIX. C.UTF-8 counts as a locale here, so LANGUAGE works with it.
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}},
        {{{"LANG", "fr_FR.UTF-8@euro"}}, {"fr_FR.UTF-8@euro"}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "C.UTF-8"}}, {"C.UTF-8"}},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_CA"}}, {"fr_CA"}},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:ja"}}, {"fr", "ja"}},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "de::en_GB:"}}, {"de", "en_GB"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {"fr"}},
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, {}},  // as gettext: C reads no LANGUAGE
        {{{"LANGUAGE", "fr"}}, {}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, {"en_US.UTF-8"}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [k, v] : c.variables) shown += k + "=" + v + " ";
        // Stands in for getenv: null when unset, otherwise a pointer into the case's own map,
        // which outlives the call.
        const auto get = [&](const char* name) -> const char* {
            const auto it = c.variables.find(name);
            return it == c.variables.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(languagesFromEnvironment(get), c.expected) << shown;
    }
}

TEST(Language, NamesAndTheCataloguesThatServeThem) {
    // Candidates run from the most specific to the most general. The character set after the dot
    // is dropped, then come territory with modifier, territory alone, modifier alone and the bare
    // language.
    const std::pair<const char*, Names> cases[] = {
        {"fr", {"fr"}},
        {"fr_CA", {"fr_CA", "fr"}},
        {"fr_FR.UTF-8@euro", {"fr_FR@euro", "fr_FR", "fr@euro", "fr"}},
        {"sr@latin", {"sr@latin", "sr"}},
        {"es_419", {"es_419", "es"}},
        {"ast", {"ast"}},
        {"ja", {"ja"}},
        {"ja_JP.eucJP", {"ja"}},
        {"C", {"ja"}},
        {"C.UTF-8", {"ja"}},
        {"POSIX", {"ja"}},
        // Not languages: nothing, and so never a path.
        {"", {}}, {"f", {}}, {"french", {}}, {"../en", {}}, {"en/../../x", {}}, {"en_US/x", {}},
        {"fr..UTF-8", {}}, {"fr@", {}}, {"fr_", {}}, {"fr_CA_x", {}}, {"f r", {}}, {"fr\n", {}},
        {"é", {}}, {"C_x", {}},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(catalogueCandidates(name), expected) << name;
        // The two functions must agree: a name is valid exactly when it has at least one
        // candidate.
        EXPECT_EQ(isLanguageName(name), !expected.empty()) << name;
    }
    // Length is limited too: these names hold only permitted characters, but are 1000 and 63 long.
    EXPECT_FALSE(isLanguageName(std::string(1000, 'a')));
    EXPECT_FALSE(isLanguageName("fr@" + std::string(60, 'a')));
}

// A locale folder of small catalogues: English and French translate the title, English
// alone "ＹＥＳ"; German is damaged; odd folders hold no catalogue by their names.
class Catalogues : public ::testing::Test {
protected:
    // A folder of each test's own: ctest runs the cases side by side.
    static fs::path dir(const std::string& name) {
        return testing::outputDir() / "language-catalogues" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name() / name;
    }
    void SetUp() override {
        // dir("") is this test's own root, so nothing left by an earlier run can be found as a
        // catalogue.
        fs::remove_all(dir(""));
        for (const fs::path& d : {dir("all"), dir("no-english")}) {
            writeCatalogue(d, "fr", moBytes({{"六 角 大 戦", "Guerre hexagonale"}, {"box\004パス", "Passer"}}));
            writeCatalogue(d, "de", "\xde\x12\x04\x95 damaged");
            writeCatalogue(d, "pt_BR", moBytes({{"六 角 大 戦", "Guerra hexagonal"}}));
            // Japanese needs no catalogue, since the originals are Japanese. This one is a trap:
            // its text must not appear when ja is wanted.
            writeCatalogue(d, "ja", moBytes({{"六 角 大 戦", "not the original"}}));
            writeCatalogue(d, "x", moBytes({{"六 角 大 戦", "x"}}));
            // A language folder with no catalogue file in it, which must be neither listed nor
            // used.
            fs::create_directories(d / "it" / "LC_MESSAGES");
        }
        writeCatalogue(dir("all"), "en", moBytes({{"六 角 大 戦", "Hex War"}, {"ＹＥＳ", "Yes"}, {"box\004パス", "Pass"}}));
    }
    void TearDown() override { useCatalogues("ja", {}); }
};

TEST_F(Catalogues, EachTextFromTheFirstLanguageThatHasItThenEnglishThenJapanese) {
    struct Case {
        Names wanted;
        const char* folder;
        const char* inUse;
        const char* title;  // 六 角 大 戦
        const char* yes;    // ＹＥＳ: English alone has it
        const char* pass;   // パス in the context "box"
    };
    // English follows the wanted languages as an implied last resort, unless ja is among them and
    // ends the search first. So {"fr", "ja"} shows ＹＥＳ in Japanese while {"fr"} alone shows "Yes".
    // A region is dropped to find a catalogue but not added: fr_CA finds fr, yet pt does not find
    // pt_BR.
    const Case cases[] = {
        {{"fr"}, "all", "fr", "Guerre hexagonale", "Yes", "Passer"},
        {{"fr_CA.UTF-8"}, "all", "fr", "Guerre hexagonale", "Yes", "Passer"},
        {{"fr", "ja"}, "all", "fr", "Guerre hexagonale", "ＹＥＳ", "Passer"},
        {{"de", "fr"}, "all", "fr", "Guerre hexagonale", "Yes", "Passer"},       // damaged, passed over
        {{"pt_BR", "fr"}, "all", "pt_BR", "Guerra hexagonal", "Yes", "Passer"},  // every catalogue listed
        {{"pt"}, "all", "ja", "六 角 大 戦", "ＹＥＳ", "パス"},                  // no such catalogue
        {{"en"}, "all", "en", "Hex War", "Yes", "Pass"},
        {{"en_GB", "fr"}, "all", "en", "Hex War", "Yes", "Pass"},
        {{"ja", "fr"}, "all", "ja", "六 角 大 戦", "ＹＥＳ", "パス"},
        {{"C.UTF-8"}, "all", "ja", "六 角 大 戦", "ＹＥＳ", "パス"},
        {{"de"}, "all", "ja", "六 角 大 戦", "ＹＥＳ", "パス"},
        {{"it", "x", "../fr"}, "all", "ja", "六 角 大 戦", "ＹＥＳ", "パス"},
        {{}, "all", "ja", "六 角 大 戦", "ＹＥＳ", "パス"},
        {{"fr"}, "no-english", "fr", "Guerre hexagonale", "ＹＥＳ", "Passer"},
        {{"en", "fr"}, "no-english", "fr", "Guerre hexagonale", "ＹＥＳ", "Passer"},
        {{"fr"}, "none", "ja", "六 角 大 戦", "ＹＥＳ", "パス"},
    };
    for (const Case& c : cases) {
        std::string shown = c.folder;
        for (const std::string& n : c.wanted) shown += " " + n;
        // The result names the first wanted language whose catalogue loads, or ja. It does not
        // tell where a single text comes from, as that one may lack it.
        EXPECT_EQ(useLanguages(c.wanted, dir(c.folder).string()), c.inUse) << shown;
        EXPECT_EQ(currentLanguage(), c.inUse) << shown;
        EXPECT_EQ(inJapanese(), std::string(c.inUse) == "ja") << shown;
        EXPECT_STREQ(tr("六 角 大 戦"), c.title) << shown;
        EXPECT_EQ(tr(std::string_view("ＹＥＳ")), c.yes) << shown;
        EXPECT_STREQ(trc("box", "パス"), c.pass) << shown;
        EXPECT_STREQ(tr("まだ訳のない言葉"), "まだ訳のない言葉") << shown;
        // A context that matches nothing gives back the original, even where English has a
        // translation of ＹＥＳ without context.
        EXPECT_STREQ(trc("no such context", "ＹＥＳ"), "ＹＥＳ") << shown;
        EXPECT_STREQ(tr(""), "") << shown;  // never the header
    }
    EXPECT_EQ(useLanguages({"fr"}, ""), "ja");
}

TEST_F(Catalogues, TheCodesAreTheFoldersThatHoldACatalogue) {
    // The list is sorted and goes by the presence of a file, so the damaged de is in it. x is no
    // language name, and ja is left out although it has a file.
    EXPECT_EQ(catalogueCodes(dir("all").string()), (Names{"de", "en", "fr", "pt_BR"}));
    EXPECT_EQ(catalogueCodes(dir("none").string()), Names{});
    EXPECT_EQ(catalogueCodes(""), Names{});
}

TEST(Language, TheBuildsCataloguesAndJapaneseUntouched) {
    // Holds only while Japanese is in use, so it relies on earlier tests in the same process
    // having restored it.
    EXPECT_STREQ(tr("六 角 大 戦"), "六 角 大 戦");
    const Names codes = catalogueCodes(TESSARO_LOCALE_DIR);
    ASSERT_NE(std::find(codes.begin(), codes.end(), "en"), codes.end());
    // A catalogue that failed to load would give another code, usually ja, so this proves that
    // each one listed can be used.
    for (const std::string& code : codes) EXPECT_EQ(useLanguages({code}, TESSARO_LOCALE_DIR), code);
    EXPECT_EQ(useLanguages({"en"}, TESSARO_LOCALE_DIR), "en");
    EXPECT_STREQ(tr("六 角 大 戦"), "Hex War");
    EXPECT_EQ(tr(std::string_view("ＹＥＳ")), "Yes");
    useCatalogues("ja", {});
    EXPECT_STREQ(tr("六 角 大 戦"), "六 角 大 戦");
}

TEST(Language, CataloguesFoundBesideTheProgramOrInstalled) {
    const fs::path root = testing::outputDir() / "locale-search";
    fs::remove_all(root);
    const std::string one = moBytes({});
    writeCatalogue(root / "build" / "locale", "fr", one);
    writeCatalogue(root / "usr" / "share" / "locale", "pt_BR", one);
    writeCatalogue(root / "elsewhere", "en", one);
    // The expected path goes through usr/games/.., which resolves only if usr/games exists.
    fs::create_directories(root / "usr" / "games");
    fs::create_directories(root / "opt" / "share" / "locale" / "other-program");  // nothing of ours
    EXPECT_EQ(findLocaleDir((root / "build" / "tessaro").string(), ""), (root / "build" / "locale").string());
    EXPECT_EQ(findLocaleDir((root / "usr" / "games" / "tessaro").string(), ""),
              (root / "usr" / "games" / ".." / "share" / "locale").string());
    EXPECT_EQ(findLocaleDir((root / "opt" / "bin" / "tessaro").string(), (root / "elsewhere").string()),
              (root / "elsewhere").string());
    // With no folder found the result is empty, and useLanguages takes an empty folder as Japanese
    // only.
    EXPECT_EQ(findLocaleDir((root / "opt" / "bin" / "tessaro").string(), (root / "nowhere").string()), "");
}

TEST(Message, NumberedPlacesFilledAsPrintTextPrints) {
    struct Case {
        const char* text;
        std::initializer_list<PrintItem> items;
        const char* expected;
    };
    // Places count from 1 and may come in any order or repeat. Numbers bring their printed blanks:
    // 7 becomes " 7 ", and with the blank already in the text two stand before 人. A place without
    // an item, or a malformed one, stays as written.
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
