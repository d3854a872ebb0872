#pragma once
// Catalogues made by tests: the bytes of a .mo file from a list of messages, the build's
// own catalogues, and stand-in translations made from the English one (every text a blank,
// or every letter full-width) that any screen must draw without a throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/canvas/canvas.h"
#include "screen/language/catalogue.h"
#include "screen/language/language.h"

namespace tessaro::testing {

using Messages = std::vector<std::pair<std::string, std::string>>;  // original, translation

inline constexpr const char* kHeader = "Content-Type: text/plain; charset=UTF-8\n";

// A .mo file holding `messages` (and a header, unless they have one), as msgfmt lays it
// out: the header, both tables of descriptors, no hash table, then the strings.
inline std::string moBytes(Messages messages, bool bigEndian = false) {
    if (std::none_of(messages.begin(), messages.end(), [](const auto& m) { return m.first.empty(); }))
        messages.emplace_back("", kHeader);
    std::sort(messages.begin(), messages.end());
    const auto n = static_cast<std::uint32_t>(messages.size());
    std::string out;
    const auto put = [&](std::uint32_t w) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(w >> (bigEndian ? 24 - 8 * i : 8 * i)));
    };
    std::uint32_t at = 28 + 16 * n;
    put(0x950412de);
    put(0);
    put(n);
    put(28);
    put(28 + 8 * n);
    put(0);
    put(28 + 16 * n);
    std::string strings;
    for (int table = 0; table < 2; ++table)
        for (const auto& m : messages) {
            const std::string& s = table == 0 ? m.first : m.second;
            put(static_cast<std::uint32_t>(s.size()));
            put(at);
            strings += s;
            strings.push_back('\0');
            at += static_cast<std::uint32_t>(s.size() + 1);
        }
    return out + strings;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Writes `bytes` as the catalogue of `code` under `localeDir`.
inline void writeCatalogue(const std::filesystem::path& localeDir, const std::string& code, const std::string& bytes) {
    writeFile(localeDir / code / "LC_MESSAGES" / "tessaro.mo", bytes);
}

inline std::string buildCataloguePath(const std::string& code) {
    return std::string(TESSARO_LOCALE_DIR) + "/" + code + "/LC_MESSAGES/tessaro.mo";
}

// The build's catalogue of `code`, as a file's bytes.
inline std::string buildCatalogueBytes(const std::string& code) {
    std::ifstream in(buildCataloguePath(code), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The codes of the catalogues the build made, and of those po/COMPLETE declares complete.
inline std::vector<std::string> buildLanguages() { return catalogueCodes(TESSARO_LOCALE_DIR); }
inline std::vector<std::string> completeLanguages() {
    std::vector<std::string> codes;
    std::string list = TESSARO_COMPLETE_LANGUAGES;
    for (std::size_t at; !list.empty(); list.erase(0, at == std::string::npos ? at : at + 1)) {
        at = list.find(',');
        if (at) codes.push_back(list.substr(0, at));
    }
    return codes;
}

// The messages of the build's catalogue of `code`, header included.
inline Messages buildMessages(const std::string& code) {
    Messages messages{{"", kHeader}};
    if (const auto c = Catalogue::load(buildCataloguePath(code)))
        for (const Catalogue::Entry& e : c->entries()) messages.emplace_back(e.original, e.translation);
    return messages;
}

inline bool isCompleteLanguage(const std::string& code) {
    const std::vector<std::string> codes = completeLanguages();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Stand-ins for a translator's every choice that the catalogue check lets through.
enum class StandIn {
    Blanks,     // every text a blank, its places kept: " {1}{2}"
    FullWidth,  // the English with every letter and digit full-width, as an untranslated text would be
};

inline std::string standInText(const std::string& japanese, const std::string& english, StandIn kind) {
    if (kind == StandIn::Blanks) {
        std::string text = " ";
        for (std::size_t i = 0; i + 2 < japanese.size(); ++i)
            if (japanese[i] == '{' && japanese[i + 1] >= '1' && japanese[i + 1] <= '9' && japanese[i + 2] == '}')
                text += japanese.substr(i, 3);
        return text;
    }
    std::u32string wide;
    const std::u32string text = decodeUtf8(english);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        const bool place = ch == U'{' && i + 2 < text.size() && text[i + 1] >= U'1' && text[i + 1] <= U'9' && text[i + 2] == U'}';
        if (place) {
            wide += text.substr(i, 3);
            i += 2;
        } else if ((ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z')) {
            wide.push_back(ch - U'!' + U'！');
        } else {
            wide.push_back(ch);
        }
    }
    return encodeUtf8(wide);
}

// The stand-in catalogue of `kind`: every message of the build's English.
inline Catalogue standInCatalogue(StandIn kind) {
    const auto english = Catalogue::load(buildCataloguePath("en"));
    EXPECT_TRUE(english) << "no English catalogue under " << TESSARO_LOCALE_DIR;
    Messages messages;
    if (english)
        for (const Catalogue::Entry& e : english->entries()) {
            const std::string original(e.original);
            const std::string japanese = original.substr(original.find('\004') == std::string::npos ? 0 : original.find('\004') + 1);
            messages.emplace_back(original, standInText(japanese, std::string(e.translation), kind));
        }
    auto c = Catalogue::parse(moBytes(std::move(messages)));
    EXPECT_TRUE(c);
    return std::move(*c);
}

inline const char* standInName(StandIn kind) { return kind == StandIn::Blanks ? "blanks" : "full-width stand-ins"; }

}  // namespace tessaro::testing
