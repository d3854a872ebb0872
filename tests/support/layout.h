#pragma once
// Translations that fit: a scenario is played in Japanese and in every language declared
// complete (po/COMPLETE), recording every drawing call (screen/services.h), and each
// language's texts are checked against the Japanese ones wherever the screen is seen (a
// wait or a pause):
// - no Japanese is left in a translated text, and no text leaves the canvas or runs past
//   column 79 (also where the Japanese is cut at the edge);
// - a text overlaps only what its Japanese text overlapped (another text, a box, the board),
//   and touches only what the Japanese touched (a text on its line, a coloured shape);
// - a text inside a box or a coloured panel in Japanese stays inside it;
// - no text is left on the screen that the Japanese screen had already covered or blanked.
// Every run must draw the same calls apart from the texts; stand-in catalogues (every text
// a blank, every letter full-width) must draw them too, without a throw.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screen/window/headless.h"
#include "screen/language/language.h"
#include "screen/services.h"
#include "tests/support/catalogues.h"

namespace tessaro::testing {

// Shows texts in a language for its lifetime, then Japanese again: the build's catalogue
// of `code` (English after it, as the program falls back), or a catalogue a test made.
class InLanguage {
public:
    explicit InLanguage(const std::string& code) { ok_ = useLanguages({code}, TESSARO_LOCALE_DIR) == code; }
    InLanguage(const std::string& code, Catalogue catalogue) {
        std::vector<Catalogue> c;
        c.push_back(std::move(catalogue));
        useCatalogues(code, std::move(c));
        ok_ = true;
    }
    ~InLanguage() { useCatalogues("ja", {}); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

class EnglishTexts : public InLanguage {
public:
    EnglishTexts() : InLanguage("en") {}
};

// What `play` gave in Japanese and in each language the build has a catalogue for: a game
// played with the same clicks and seed must come out the same in all.
template <class T>
struct Runs {
    T japanese;
    std::vector<std::pair<std::string, T>> translations;  // code, result
};
template <class Play>
auto inEveryLanguage(Play play) {
    Runs<decltype(play())> runs{play(), {}};
    for (const std::string& code : buildLanguages()) {
        InLanguage language(code);
        EXPECT_TRUE(language.ok()) << "no catalogue " << code << " under " << TESSARO_LOCALE_DIR;
        runs.translations.emplace_back(code, play());
    }
    EXPECT_FALSE(runs.translations.empty()) << "no catalogue under " << TESSARO_LOCALE_DIR;
    return runs;
}

// Records the drawing calls into `log` for its lifetime.
class DrawLog {
public:
    explicit DrawLog(std::vector<DrawRecord>& log) { recordDraws(&log); }
    ~DrawLog() { recordDraws(nullptr); }
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;
};

namespace layout {

using Kind = DrawRecord::Kind;

struct Box {
    int x1, y1, x2, y2;
    bool empty() const { return x2 < x1 || y2 < y1; }
};

inline bool intersects(const Box& a, const Box& b) {
    return !a.empty() && !b.empty() && a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}
inline bool inside(const Box& a, const Box& b) {
    return a.x1 >= b.x1 && a.x2 <= b.x2 && a.y1 >= b.y1 && a.y2 <= b.y2;
}

inline bool isBlank(char32_t ch) { return ch == U' ' || ch == U'\u3000'; }
inline bool isJapanese(char32_t ch) {
    return (ch >= 0x3000 && ch <= 0x30FF) || (ch >= 0x3400 && ch <= 0x9FFF) || (ch >= 0xFF00 && ch <= 0xFFEF);
}

// The pixels a text's characters take, blanks at either end left out.
inline Box inkBox(const DrawRecord& r) {
    const std::u32string t = decodeUtf8(r.text);
    int cells = 0, first = -1, last = -1;
    for (char32_t ch : t) {
        if (!isBlank(ch)) {
            if (first < 0) first = cells;
            last = cells + cellsOf(ch);
        }
        cells += cellsOf(ch);
    }
    if (first < 0) return {0, 0, -1, -1};
    const int cell = (r.x2 - r.x1 + 1) / cells;  // 8 pixels times the scale
    return {r.x1 + first * cell, r.y1, r.x1 + last * cell - 1, r.y2};
}

inline Box boxOf(const DrawRecord& r) {
    if (r.kind == Kind::Cells || r.kind == Kind::Text) return inkBox(r);
    return {std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2)};
}

// Whether a line's pixels meet a box: the line is walked a pixel at a time.
inline bool lineMeets(const DrawRecord& line, const Box& b) {
    const int dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= steps; ++i) {
        const int x = line.x1 + (steps ? (dx * i + (dx >= 0 ? steps / 2 : -steps / 2)) / steps : 0);
        const int y = line.y1 + (steps ? (dy * i + (dy >= 0 ? steps / 2 : -steps / 2)) / steps : 0);
        if (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2) return true;
    }
    return false;
}

inline bool meets(const DrawRecord& text, const DrawRecord& other) {
    const Box t = boxOf(text);
    if (other.kind == Kind::Line) return intersects(t, boxOf(other)) && lineMeets(other, t);
    if (other.kind == Kind::Box) {  // an outline: its inside is free
        const Box o = boxOf(other);
        if (!intersects(t, o)) return false;
        return !(t.x1 > o.x1 && t.x2 < o.x2 && t.y1 > o.y1 && t.y2 < o.y2);
    }
    return intersects(t, boxOf(other));
}

// Whether a text stands against another text on its line with no blank pixel between
// them, or within a pixel of a coloured shape beside it: read as one word, or as cut.
// Punctuation that leans on its neighbour ("RED" + "'s turn", "Zh." at a border) leaves
// the space its glyph does not fill, and is how a text goes on from another.
inline bool touches(const DrawRecord& text, const DrawRecord& other) {
    const auto isText = [](const DrawRecord& r) { return r.kind == Kind::Cells || r.kind == Kind::Text; };
    if (!isText(other) && !(other.kind == Kind::Fill && other.colour != kBlack)) return false;
    const Box t = boxOf(text), o = boxOf(other);
    if (t.empty() || o.empty() || intersects(t, o) || t.y2 < o.y1 || o.y2 < t.y1) return false;
    const int gap = std::max(o.x1 - t.x2, t.x1 - o.x2) - 1;
    if (gap > (isText(other) ? 0 : 1)) return false;
    const bool textLeft = t.x2 < o.x1;
    const DrawRecord& left = textLeft ? text : other;
    const DrawRecord& right = textLeft ? other : text;
    const auto ink = [](const DrawRecord& r, bool last) {
        const std::u32string s = decodeUtf8(r.text);
        const auto k = last ? s.find_last_not_of(U" \u3000") : s.find_first_not_of(U" \u3000");
        return k == std::u32string::npos ? U' ' : s[k];
    };
    const bool leansLeft = isText(right) && std::u32string_view(U",.;:!?)'\u2019").find(ink(right, false)) != std::u32string_view::npos;
    const bool leansRight = isText(left) && std::u32string_view(U"(.,:;").find(ink(left, true)) != std::u32string_view::npos;
    return !leansLeft && !leansRight;
}

inline std::string describe(const DrawRecord& r) {
    const char* what = r.kind == Kind::Cells ? "printed" : r.kind == Kind::Text ? "drawn" : "shape";
    std::string s = std::string(what) + " \"" + r.text + "\" at (" + std::to_string(r.x1) + "," +
                    std::to_string(r.y1) + ")";
    if (r.kind == Kind::Cells) s += " cell (" + std::to_string(r.x1 / kCellWidth) + "," + std::to_string(r.y1 / kCellHeight) + ")";
    return s;
}

// What is on one language's screen: the owner of every text cell, and which drawing calls
// still show.
struct Scene {
    const std::vector<DrawRecord>* log = nullptr;
    std::vector<int> cellOwner = std::vector<int>(kTextCols * kTextRows, -1);
    std::vector<int> ownedCells;  // per printed call, the cells it still holds
    std::vector<char> shows;
    std::vector<std::size_t> live;  // the calls that may still show (a superset)

    void clear() {
        std::fill(cellOwner.begin(), cellOwner.end(), -1);
        for (std::size_t j : live) shows[j] = false, ownedCells[j] = 0;
        live.clear();
    }
    void own(int cell, int k) {
        int& owner = cellOwner[cell];
        if (owner >= 0 && --ownedCells[owner] == 0) shows[owner] = false;
        owner = k;
        if (k >= 0 && ownedCells[k]++ == 0) shows[k] = true;
    }
    void apply(std::size_t k) {
        const DrawRecord& r = (*log)[k];
        shows.push_back(false);
        ownedCells.push_back(0);
        switch (r.kind) {
        case Kind::Clear:
            clear();
            return;
        case Kind::Show:
        case Kind::FloodFill:
            return;
        case Kind::Cells: {
            const int row = r.y1 / kCellHeight;
            int col = r.x1 / kCellWidth;
            for (char32_t ch : decodeUtf8(r.text)) {
                const int w = cellsOf(ch);
                if (row < 0 || row >= kTextRows || col < 0 || col + w > kTextCols) break;
                for (int i = 0; i < w; ++i) own(row * kTextCols + col + i, isBlank(ch) ? -1 : static_cast<int>(k));
                col += w;
            }
            break;
        }
        case Kind::Fill: {
            const Box f = boxOf(r);
            for (std::size_t j : live)
                if (shows[j] && (*log)[j].kind != Kind::Cells && inside(boxOf((*log)[j]), f)) shows[j] = false;
            shows[k] = true;
            break;
        }
        default:
            shows[k] = true;
        }
        if (shows[k]) live.push_back(k);
        if (live.size() > 4096) compact();
    }
    void compact() {
        std::erase_if(live, [&](std::size_t j) { return !shows[j]; });
    }
};

// The problems of a translated run against the Japanese one; empty when it fits.
inline std::vector<std::string> check(const std::vector<DrawRecord>& ja, const std::vector<DrawRecord>& en) {
    std::vector<std::string> problems;
    std::set<std::string> said;
    const auto report = [&](const std::string& p) {
        if (said.insert(p).second && problems.size() < 40) problems.push_back(p);
    };
    if (ja.size() != en.size()) {
        problems.push_back("the translated run made " + std::to_string(en.size()) + " drawing calls, the Japanese " +
                           std::to_string(ja.size()));
        return problems;
    }
    Scene sj, se;
    sj.log = &ja;
    se.log = &en;
    bool changed = false;
    for (std::size_t k = 0; k < en.size(); ++k) {
        const DrawRecord &a = ja[k], &b = en[k];
        const bool text = b.kind == Kind::Cells || b.kind == Kind::Text;
        if (a.kind != b.kind || (!text && (a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2))) {
            problems.push_back("call " + std::to_string(k) + " differs between the runs: " + describe(a) + " / " +
                               describe(b));
            return problems;
        }
        if (text) {
            for (char32_t ch : decodeUtf8(b.text))
                if (isJapanese(ch)) {
                    report("not translated: " + describe(b));
                    break;
                }
            if (b.kind == Kind::Cells && b.x2 >= kCanvasWidth) report("runs past column 79: " + describe(b));
            // Also where the Japanese screen cuts the same text at the edge: a translation
            // can place it where it is whole.
            const Box ink = boxOf(b);
            if (b.kind == Kind::Text && !ink.empty() &&
                (ink.x1 < 0 || ink.y1 < 0 || ink.x2 >= kCanvasWidth || ink.y2 >= kCanvasHeight))
                report("leaves the canvas: " + describe(b));
        }
        sj.apply(k);
        se.apply(k);
        if (b.kind != Kind::Show) {
            changed = true;
            continue;
        }
        if (!changed) continue;
        changed = false;
        sj.compact();
        se.compact();
        for (std::size_t t : se.live) {
            const Kind tk = en[t].kind;
            if (tk != Kind::Cells && tk != Kind::Text) continue;
            if (!sj.shows[t]) {
                report("left on the screen where the Japanese was covered: " + describe(en[t]));
                continue;
            }
            for (std::size_t o : se.live) {
                if (o == t) continue;
                const Kind ok = en[o].kind;
                // Black clears: it matters only when it comes after a drawn text, and cuts it.
                const bool clears = ok == Kind::Fill && en[o].colour == kBlack;
                if (clears && (o < t || tk == Kind::Cells)) continue;
                if (meets(en[t], en[o]) && !meets(ja[t], ja[o]))
                    report("overlaps: " + describe(en[t]) + " and " + describe(en[o]));
                else if (touches(en[t], en[o]) && !touches(ja[t], ja[o]) && !meets(ja[t], ja[o]) &&
                         (t < o || (ok != Kind::Cells && ok != Kind::Text)))
                    report("touches: " + describe(en[t]) + " and " + describe(en[o]));
                // A box's outline or a coloured panel holds its text; black only clears, and
                // what it leaves uncleared shows up as left on the screen.
                const bool holds = ok == Kind::Box || (ok == Kind::Fill && en[o].colour != kBlack);
                if (holds && inside(boxOf(ja[t]), boxOf(ja[o])) &&
                    !inside(boxOf(en[t]), boxOf(en[o])))
                    report("leaves its box: " + describe(en[t]) + " in " + describe(en[o]));
            }
        }
    }
    return problems;
}

}  // namespace layout

// Plays `scenario` in Japanese and then in each complete language and fails where a
// language does not fit (see above). Then plays the Japanese run's input again (whatever
// the scenario's own strategies would make of the screens) with the stand-in catalogues,
// which must draw without a throw and make the same drawing calls; what the scenario
// itself expects of the screens it reads does not hold for them and is not reported.
// The scenario sets up its own screen and plays the same clicks every time.
inline void expectTranslationsFit(const std::function<void()>& scenario) {
    struct Tape {
        InputTape tape;
        Tape() { useInputTape(&tape); }
        ~Tape() { useInputTape(nullptr); }
    };
    std::vector<DrawRecord> ja;
    Tape input;
    {
        DrawLog log(ja);
        scenario();
    }
    useInputTape(nullptr);
    for (const std::string& code : completeLanguages()) {
        std::vector<DrawRecord> other;
        {
            InLanguage language(code);
            ASSERT_TRUE(language.ok()) << "no catalogue " << code << " under " << TESSARO_LOCALE_DIR;
            DrawLog log(other);
            scenario();
        }
        std::string all;
        for (const std::string& p : layout::check(ja, other)) all += "\n  " + p;
        EXPECT_TRUE(all.empty()) << "the catalogue " << code << " does not fit:" << all;
    }
    for (const StandIn kind : {StandIn::Blanks, StandIn::FullWidth}) {
        std::vector<DrawRecord> other;
        std::string thrown;
        input.tape.replay();
        useInputTape(&input.tape);
        {
            InLanguage language("xx", standInCatalogue(kind));
            DrawLog log(other);
            ::testing::TestPartResultArray ignored;
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
            try {
                scenario();
            } catch (const std::exception& e) {
                thrown = e.what();
            }
        }
        useInputTape(nullptr);
        EXPECT_EQ(thrown, "") << "with " << standInName(kind);
        ASSERT_EQ(other.size(), ja.size()) << "the drawing calls with " << standInName(kind);
        for (std::size_t k = 0; k < ja.size(); ++k) {
            const DrawRecord &a = ja[k], &b = other[k];
            if (a.kind == layout::Kind::Cells || a.kind == layout::Kind::Text) continue;
            ASSERT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2)
                << "call " << k << " with " << standInName(kind) << ": " << layout::describe(b) << ", in Japanese "
                << layout::describe(a);
        }
    }
}

}  // namespace tessaro::testing
