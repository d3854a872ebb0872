// The title screen and its menu, headless.
#include <gtest/gtest.h>

#include "screen/window/headless.h"
#include "shell/title.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/mutations.h"
#include "tests/support/pixels.h"
#include "tests/support/snapshot.h"

namespace tessaro {
namespace {

using tessaro::testing::anyPixel;

TEST(TitleScreen, ElementsAtTheirPlaces) {
    HeadlessScreen hs;
    drawTitleScreen();
    const Canvas& cv = hs.canvas();
    EXPECT_EQ(textAt(cv, 35, 4, 17), "for WINDOWS 95･98");
    EXPECT_EQ(cv.cell(35, 4).colour, kTextCyan);
    EXPECT_EQ(textAt(cv, 60, 4, 8), "Ver. 2.0");
    EXPECT_EQ(cv.cell(60, 4).colour, kTextWhite);
    EXPECT_NE(cv.cell(70, 6).ch, 0u);
    EXPECT_EQ(cv.cell(70, 6).colour, kTextGreen);
    EXPECT_TRUE(anyPixel(cv, 136, 18, 136 + 7 * 16, 18 + 35, kRed));  // "Tessaro" at 2 x 2
    EXPECT_FALSE(anyPixel(cv, 136 + 7 * 16, 18, 639, 60, kRed));
    EXPECT_TRUE(anyPixel(cv, 226, 126, 226 + 22 * 8, 143, kWhite));
    const int tops[] = {174, 226, 278, 330}, bottoms[] = {222, 274, 326, 378};
    for (int row = 0; row < 4; ++row) {
        for (int left : {70, 330}) {
            const int right = left + 240;
            EXPECT_EQ(cv.pixel(left, tops[row]), kWhite);
            EXPECT_EQ(cv.pixel(right, bottoms[row]), kWhite);
            EXPECT_EQ(cv.pixel(left + 1, tops[row] + 1), kGrey);
            EXPECT_EQ(cv.pixel(right - 1, bottoms[row] - 1), kGrey);
            EXPECT_TRUE(anyPixel(cv, left, tops[row], right, bottoms[row], kYellow)) << row << "," << left;
        }
    }
    EXPECT_EQ(cv.pixel(320, 200), kBlack);  // the gap between the columns
    EXPECT_TRUE(anyPixel(cv, 172, 408, 460, 425, kYellow));
    testing::expectTextGolden(cv, "title_screen");
}

// The title screen as the window shows it, drawn with these glyphs.
std::vector<std::uint32_t> titlePicture(GlyphCache& glyphs) {
    HeadlessBackend backend;
    Screen screen(backend, glyphs);
    installScreen(&screen);
    drawTitleScreen();
    std::vector<std::uint32_t> rgb(kCanvasWidth * kCanvasHeight);
    compose(screen.canvas, glyphs, rgb.data());
    installScreen(nullptr);
    return rgb;
}

// The glyphs rendered before the window opens are all the title screen draws, and they
// are the glyphs: the same picture as from glyphs rendered on demand.
TEST(TitleScreen, TitleGlyphsCoverTheTitleScreen) {
    GlyphCache glyphs(titleGlyphs());
    const std::size_t ahead = glyphs.rendered();
    const auto picture = titlePicture(glyphs);
    EXPECT_EQ(glyphs.rendered(), ahead);
    EXPECT_TRUE(picture == titlePicture(GlyphCache::shared()));
}

TEST(TitleScreen, InEnglish) {
    testing::expectTranslationsFit([] {
        HeadlessScreen hs;
        drawTitleScreen();
        pause(0);  // the screen as it is seen
    });
    testing::EnglishTexts english;
    ASSERT_TRUE(english.ok());
    HeadlessScreen hs;
    drawTitleScreen();
    EXPECT_EQ(textAt(hs.canvas(), 35, 4, 17), "for WINDOWS 95/98");
    testing::expectTextGolden(hs.canvas(), "title_screen_en");
    testing::saveCanvas(hs.canvas(), "title_screen_en");
    // Rendered ahead in English too.
    GlyphCache glyphs(titleGlyphs());
    const std::size_t ahead = glyphs.rendered();
    titlePicture(glyphs);
    EXPECT_EQ(glyphs.rendered(), ahead);
}

// Damaged copies of the English on the title screen: whatever the reader accepts draws no
// text out of its place more than the English does (texts left Japanese are the fallback).
TEST(TitleScreen, DamagedCataloguesDrawNoWorseThanTheEnglish) {
    const auto draw = [] {
        HeadlessScreen hs;
        drawTitleScreen();
        pause(0);  // the screen as it is seen
    };
    std::vector<DrawRecord> japanese;
    {
        testing::DrawLog log(japanese);
        draw();
    }
    const auto problemsWith = [&](Catalogue c) {
        std::vector<DrawRecord> drawn;
        {
            testing::InLanguage language("en", std::move(c));
            testing::DrawLog log(drawn);
            draw();
        }
        std::vector<std::string> problems;
        for (std::string& p : testing::layout::check(japanese, drawn))
            if (!p.starts_with("not translated")) problems.push_back(std::move(p));
        return problems;
    };
    const std::string english = testing::buildCatalogueBytes("en");
    auto sound = Catalogue::parse(english);
    ASSERT_TRUE(sound);
    const std::size_t englishProblems = problemsWith(std::move(*sound)).size();
    int drawn = 0;
    testing::forEachMutation(english, 7, [&](const std::string& what, const std::string& bytes) {
        auto c = Catalogue::parse(bytes);
        if (!c) return;
        ++drawn;
        const auto problems = problemsWith(std::move(*c));
        EXPECT_LE(problems.size(), englishProblems) << what << ": " << (problems.empty() ? "" : problems.front());
    });
    EXPECT_GT(drawn, 100);
}

// The layout check finds a translation made too long, whatever the language: the question
// past the right edge, a box's label out of its box.
TEST(TitleScreen, ATextMadeTooLongDoesNotFit) {
    const auto draw = [] {
        HeadlessScreen hs;
        drawTitleScreen();
        pause(0);
    };
    std::vector<DrawRecord> japanese;
    {
        testing::DrawLog log(japanese);
        draw();
    }
    for (const char* text : {"どのゲームをしますか ?", "プログラムを終了する"}) {
        testing::Messages messages = testing::buildMessages("en");
        for (auto& [original, translation] : messages)
            if (original == text)
                translation = "Which of these seven fine games would you like to play today, then, my good old friend?";
        auto long_ = Catalogue::parse(testing::moBytes(messages));
        ASSERT_TRUE(long_);
        std::vector<DrawRecord> drawn;
        {
            testing::InLanguage language("zz", std::move(*long_));
            testing::DrawLog log(drawn);
            draw();
        }
        const auto problems = testing::layout::check(japanese, drawn);
        ASSERT_FALSE(problems.empty()) << text;
        EXPECT_NE(problems.front().find("would you like"), std::string::npos) << problems.front();
    }
}

TEST(TitleScreen, MenuHitTest) {
    struct Case { int x, y, choice; };
    const Case cases[] = {
        {320, 200, 5}, {319, 200, 1}, {200, 224, 2}, {200, 223, 1}, {575, 200, 0}, {200, 380, 0},
        {70, 174, 1}, {69, 200, 0}, {571, 200, 0}, {200, 173, 0}, {200, 379, 0},
        {200, 275, 2}, {200, 276, 3}, {200, 327, 3}, {200, 328, 4}, {200, 378, 4},
        {315, 250, 2}, {400, 250, 6}, {400, 300, 7}, {450, 354, 8}, {570, 378, 8}, {330, 174, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(menuHit({c.x, c.y}), c.choice) << c.x << "," << c.y;
}

int played = 0;
void fakeGame() {
    ++played;
    clearScreen();
    drawLine(0, 0, 639, 431, kRed);
    EXPECT_TRUE(screen().f10Enabled == (played == 2));
}
void fakeF10() {}

TEST(TitleScreen, StartsGamesAndComesBackWhole) {
    HeadlessScreen hs;
    Menu menu{};
    menu[4].play = fakeGame;                       // No-Angle War's slot
    menu[1].play = [] {                            // a game that takes F10
        const OnF10 f10(fakeF10);
        fakeGame();
    };
    played = 0;
    hs.backend.script({Event::press(100, 200),     // Hex War: not built, nothing happens
                       Event::press(320, 200),     // the right column, row 1
                       Event::press(200, 250)});   // row 2 left, with F10
    Canvas afterReturn;
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        afterReturn = s.canvas;
        return Event::press(450, 354);             // the exit box
    });
    EXPECT_TRUE(hs.run([&] { showTitleScreen(menu); }));
    EXPECT_EQ(played, 2);
    EXPECT_FALSE(hs.screen().f10Enabled);
    drawTitleScreen();
    EXPECT_TRUE(afterReturn.pixels == hs.canvas().pixels);
    EXPECT_TRUE(afterReturn.text == hs.canvas().text);
}

TEST(TitleScreen, ExitBoxEndsAtOnce) {
    HeadlessScreen hs;
    hs.backend.script({Event::press(450, 354), Event::press(320, 200)});
    Menu menu{};
    menu[4].play = fakeGame;
    played = 0;
    EXPECT_TRUE(hs.run([&] { runShell(menu); }));
    EXPECT_EQ(played, 0);
    EXPECT_EQ(hs.backend.scriptLeft(), 1u);
}

}  // namespace
}  // namespace tessaro
