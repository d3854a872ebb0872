// The desktop entry's actions, one per game, agree with the table of games; its and the
// metainfo's lines in every language come from the catalogues.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "app/games.h"
#include "packaging/translated_entries.h"
#include "tests/support/catalogues.h"

namespace tessaro {
namespace {

using Group = std::map<std::string, std::string>;

// Maps group to key to value. Lines before the first header go under an empty group name, and a
// repeated key keeps its last value. A file that cannot be opened gives an empty map, which the
// callers' checks then report.
std::map<std::string, Group> readDesktopEntry(std::istream&& in) {
    std::map<std::string, Group> groups;
    std::string line, group;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            continue;
        }
        // Split at the first '=', so a value may contain more of them.
        if (const auto eq = line.find('='); eq != std::string::npos) groups[group][line.substr(0, eq)] = line.substr(eq + 1);
    }
    return groups;
}

TEST(DesktopEntry, OneActionPerGameOfTheTable) {
    auto groups = readDesktopEntry(std::ifstream(TESSARO_BUILD_DIR "/packaging/tessaro.desktop"));
    ASSERT_TRUE(groups.count("Desktop Entry"));
    EXPECT_EQ(groups["Desktop Entry"]["Icon"], "tessaro");
    std::string actions;
    for (const GameInfo& g : allGames()) {
        // Builds the expected list in table order with a ';' after each name, as in "a;b;", so the
        // comparison below checks the order as well as the names.
        actions += std::string(g.name) + ";";
        const std::string group = "Desktop Action " + std::string(g.name);
        // Checked before groups[group], which would insert a missing group and so spoil the count
        // of groups at the end.
        ASSERT_TRUE(groups.count(group)) << group;
        Group& action = groups[group];
        EXPECT_EQ(action["Exec"], "tessaro --game " + std::string(g.name));
        EXPECT_EQ(action["Name"], g.english);
        EXPECT_EQ(action["Name[ja]"], g.japanese);
    }
    EXPECT_EQ(groups["Desktop Entry"]["Actions"], actions);
    // The one extra group is "Desktop Entry" itself.
    EXPECT_EQ(groups.size(), allGames().size() + 1) << "an action for a game the table does not have";
}

// Returns the bytes unchanged, or an empty string when the file cannot be opened.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A language added as a catalogue gets its lines where it translates them, and only
// there; English gives the lines without a language, and without it nothing is written.
TEST(DesktopEntry, EveryCataloguesLinesFromItsTranslations) {
    auto english = Catalogue::load(testing::buildCataloguePath("en"));
    ASSERT_TRUE(english);
    // In a compiled gettext catalogue a message with a context is stored under the context, the
    // byte \004 and then the text, so the same text can differ between the two files.
    const std::string desktop = std::string(kDesktopContext) + '\004', metainfo = std::string(kMetainfoContext) + '\004';
    // One translation for each context. The & and the < > show how each output format treats
    // characters that are special in XML.
    auto added = Catalogue::parse(testing::moBytes({{desktop + "六角大戦", "Guerre & hexagones"},
                                                    {metainfo + "七つのターン制陣取りゲーム", "Sept jeux <de> territoire"}}));
    ASSERT_TRUE(added);
    // Holds pointers into `english` and `added`, which must outlive it.
    const CodedCatalogues both = {{"en", &*english}, {"tt_TT@x", &*added}};

    const auto entry = translateEntries(EntryFile::Desktop, read(TESSARO_SOURCE_DIR "/packaging/tessaro.desktop.in"), both);
    ASSERT_EQ(entry.error, "");
    auto groups = readDesktopEntry(std::istringstream(entry.text));
    EXPECT_EQ(groups["Desktop Action hex"]["Name"], "Hex War");
    EXPECT_EQ(groups["Desktop Action hex"]["Name[ja]"], "六角大戦");
    // A desktop entry is not XML, so the & stays as it is.
    EXPECT_EQ(groups["Desktop Action hex"]["Name[tt_TT@x]"], "Guerre & hexagones");
    EXPECT_FALSE(groups["Desktop Action pentagon"].count("Name[tt_TT@x]"));  // not translated: no line
    EXPECT_EQ(groups["Desktop Entry"]["Comment"], "Seven turn-based territory games");
    EXPECT_EQ(entry.text.find('#'), std::string::npos) << "the template's comments are left out";

    const auto info = translateEntries(EntryFile::Metainfo, read(TESSARO_BUILD_DIR "/packaging/metainfo.xml.in"), both);
    ASSERT_EQ(info.error, "");
    // Pins the order too: English without a language, then Japanese, then the added language, with
    // <de> escaped as &lt;de&gt;.
    EXPECT_NE(info.text.find("  <summary>Seven turn-based territory games</summary>\n"
                             "  <summary xml:lang=\"ja\">七つのターン制陣取りゲーム</summary>\n"
                             "  <summary xml:lang=\"tt_TT@x\">Sept jeux &lt;de&gt; territoire</summary>\n"),
              std::string::npos)
        << info.text;
    // Japanese is listed although no catalogue is passed for it: it is the language of the source
    // texts.
    EXPECT_NE(info.text.find("    <lang>ja</lang>\n    <lang>en</lang>\n    <lang>tt_TT@x</lang>\n"), std::string::npos);
    EXPECT_EQ(info.text.find("<!--"), std::string::npos);

    // Only the added language is passed, so the lines without a language have no source and an
    // error must come back.
    const auto withoutEnglish = translateEntries(EntryFile::Desktop, read(TESSARO_SOURCE_DIR "/packaging/tessaro.desktop.in"),
                                                 {{"tt_TT@x", &*added}});
    EXPECT_NE(withoutEnglish.error.find("po/en.po has no English"), std::string::npos);
}

}  // namespace
}  // namespace tessaro
