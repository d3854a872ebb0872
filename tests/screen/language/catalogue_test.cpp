// The catalogue reader: what a sound catalogue gives, and every kind of damage refused
// before a text is taken from it, including thousands of mutations of the build's English.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "screen/language/catalogue.h"
#include "tests/support/catalogues.h"
#include "tests/support/mutations.h"
#include "tests/support/snapshot.h"

namespace tessaro {
namespace {

using namespace std::string_literals;
using testing::moBytes;

const testing::Messages kMessages = {
    {"六 角 大 戦", "Hex War"}, {"box\004パス", "Pass"}, {"パス", "Pass it"}, {"ＹＥＳ", "Yes"},
    {"空", ""}, {"複数\0形"s, "one\0many"s}, {"é", "è"},
};

TEST(Catalogue, ReadsEitherByteOrderWithContextsAndTheHeader) {
    for (const bool big : {false, true}) {
        const auto c = Catalogue::parse(moBytes(kMessages, big));
        ASSERT_TRUE(c) << big;
        EXPECT_STREQ(c->find("六 角 大 戦"), "Hex War");
        EXPECT_STREQ(c->find("box\004パス"), "Pass");
        EXPECT_STREQ(c->find("パス"), "Pass it");
        EXPECT_STREQ(c->find("複数"), "one");  // a plural entry: its first form
        EXPECT_STREQ(c->find("é"), "è");
        EXPECT_EQ(c->find("空"), nullptr);  // an empty translation is none
        EXPECT_EQ(c->find("ない"), nullptr);
        EXPECT_EQ(c->find(""), nullptr);
        EXPECT_EQ(c->header(), testing::kHeader);
        EXPECT_EQ(c->entries().size(), kMessages.size());
    }
    // Unsorted originals (not msgfmt's doing, but not damage either) are found as well.
    std::string bytes = moBytes({{"a", "1"}, {"b", "2"}});
    const std::uint32_t first = 28 + 8, second = 28 + 16;  // descriptors of "a" and "b"
    for (std::size_t i = 0; i < 8; ++i) std::swap(bytes[first + i], bytes[second + i]);
    for (std::size_t i = 0; i < 8; ++i) std::swap(bytes[first + 24 + i], bytes[second + 24 + i]);
    const auto c = Catalogue::parse(bytes);
    ASSERT_TRUE(c);
    EXPECT_STREQ(c->find("a"), "1");
    EXPECT_STREQ(c->find("b"), "2");
}

// One case for each thing checked; each is refused, as a missing catalogue is.
TEST(Catalogue, RefusesEveryKindOfDamage) {
    const std::string good = moBytes(kMessages);
    const std::size_t n = kMessages.size() + 1;  // the header too
    const auto with = [&](std::size_t at, std::uint32_t value) { return testing::setWord(good, at, value); };
    const std::uint32_t firstOriginal = 28, firstTranslation = 28 + 8 * static_cast<std::uint32_t>(n);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"shorter than its header", good.substr(0, 27)},
        {"text, not a catalogue", "not a catalogue at all, just some text\n"},
        {"the magic number wrong", with(0, 0x950412df)},
        {"major revision 1", with(4, 0x00010000)},
        {"more messages than the file holds", with(8, 0x7fffffff)},
        {"originals' table outside", with(12, 0xfffffff0)},
        {"translations' table past the end", with(16, static_cast<std::uint32_t>(good.size() - 8))},
        {"hash table outside", testing::setWord(with(20, 1), 24, 0xfffffff0)},
        {"hash table longer than the file", testing::setWord(with(20, 0x7fffffff), 24, 28)},
        {"a string's length past the end", with(firstOriginal + 8, 0x7fffffff)},
        {"a string's offset past the end", with(firstTranslation + 12, static_cast<std::uint32_t>(good.size()))},
        {"a string without its NUL", with(firstTranslation + 8, 2)},
        {"cut to half its length", good.substr(0, good.size() / 2)},
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"no header", moBytes({{"", ""}, {"a", "b"}})},
        {"a header in another character set", moBytes({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}})},
        {"the header's placeholder character set", moBytes({{"", "Content-Type: text/plain; charset=CHARSET\n"}})},
        {"a stray continuation byte", moBytes({{"a", "\x80"}})},
        {"a lead byte without its continuation", moBytes({{"a", "x\xc3"}})},
        {"an overlong form", moBytes({{"a", "\xc0\xaf"}})},
        {"a surrogate", moBytes({{"a", "\xed\xa0\x80"}})},
        {"past U+10FFFF", moBytes({{"a", "\xf4\x90\x80\x80"}})},
        {"an original not UTF-8", moBytes({{"\xff", "b"}})},
    };
    ASSERT_TRUE(Catalogue::parse(good));
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(Catalogue::parse(bytes)) << what;
    EXPECT_FALSE(Catalogue::load((testing::outputDir() / "no-such-catalogue.mo").string()));
    EXPECT_FALSE(Catalogue::load(testing::outputDir().string()));  // a folder
}

TEST(Catalogue, LoadsTheBuildsCatalogues) {
    for (const std::string& code : testing::buildLanguages()) {
        const auto c = Catalogue::load(testing::buildCataloguePath(code));
        ASSERT_TRUE(c) << code;
        EXPECT_GT(c->entries().size(), 100u) << code;
    }
}

// Thousands of damaged copies of the build's English: each is refused or, where the damage
// left a sound catalogue (a letter changed), gives only texts inside it, valid UTF-8.
TEST(Catalogue, MutationsOfTheEnglishNeverReadOutsideIt) {
    const std::string english = testing::buildCatalogueBytes("en");
    ASSERT_TRUE(Catalogue::parse(english));
    int accepted = 0, refused = 0;
    testing::forEachMutation(english, 20260, [&](const std::string& what, const std::string& bytes) {
        const auto c = Catalogue::parse(bytes);
        if (!c) {
            ++refused;
            return;
        }
        ++accepted;
        for (const Catalogue::Entry& e : c->entries()) {
            const char* t = c->find(e.original);
            if (!t) continue;
            const std::string_view found(t);
            ASSERT_TRUE(isValidUtf8(found)) << what;
        }
        EXPECT_FALSE(c->header().empty()) << what;
    });
    EXPECT_GT(refused, 1000);
    EXPECT_GT(accepted, 100);  // the flips that hit a letter, which must still be read
}

}  // namespace
}  // namespace tessaro
