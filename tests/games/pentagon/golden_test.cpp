// The text layer of key Pentagon War screens, against golden dumps.
#include <gtest/gtest.h>

#include "games/pentagon/play.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/snapshot.h"
#include "tests/support/menu_run.h"

namespace tessaro {
namespace {

// Both scenarios start from this menu, where only entry 1 is given a game to play; the rest stay
// value-initialised.
Menu menu() {
    Menu m{};
    m[1].play = [] { playPentagonWar(); };
    return m;
}

// Each call plays the scenario again and hands the caller a new canvas, so the same clicks serve
// both languages.
std::unique_ptr<Canvas> numberQuestion() {
    return testing::screenOf(menu(), testing::goldenScenario("pentagon_number_question"));
}

TEST(PentagonGolden, NumberQuestionOfAPerson) {
    testing::expectTextGolden(*numberQuestion(), "pentagon_number_question");
}

// The fit check runs the question itself and drops the canvas. `english` has to exist before the
// second run, whose canvas is compared and saved.
TEST(PentagonGolden, NumberQuestionInEnglish) {
    testing::expectTranslationsFit([] { numberQuestion(); });
    testing::EnglishTexts english;
    const auto cv = numberQuestion();
    testing::expectTextGolden(*cv, "pentagon_number_question_en");
    testing::saveCanvas(*cv, "pentagon_number_question_en");
}

TEST(PentagonGolden, EndOfAComputerGame) {
    const auto cv = testing::screenOf(menu(), testing::goldenScenario("pentagon_computer_end"));
    testing::expectTextGolden(*cv, "pentagon_computer_end");
}

}  // namespace
}  // namespace tessaro
