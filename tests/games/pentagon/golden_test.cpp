// The text layer of key Pentagon War screens, against golden dumps.
#include <gtest/gtest.h>

#include "games/pentagon/play.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/snapshot.h"
#include "tests/support/menu_run.h"

namespace tessaro {
namespace {

Menu menu() {
    Menu m{};
    m[1] = {playPentagonWar, pentagonF10Handler};
    return m;
}

// No message time, two people with bases 1 and 100; player 1 sends from 1 towards 2.
std::unique_ptr<Canvas> numberQuestion() {
    return testing::screenAfterClicks(
        menu(), {Event::press(200, 250), Event::press(113, 109), Event::press(224, 109), Event::press(264, 225),
                 Event::press(264, 261), Event::press(48, 152), Event::press(464, 296), Event::press(48, 152),
                 Event::press(48, 188)},
        1);
}

TEST(PentagonGolden, NumberQuestionOfAPerson) {
    testing::expectTextGolden(*numberQuestion(), "pentagon_number_question");
}

TEST(PentagonGolden, NumberQuestionInEnglish) {
    testing::expectTranslationsFit([] { numberQuestion(); });
    testing::EnglishTexts english;
    const auto cv = numberQuestion();
    testing::expectTextGolden(*cv, "pentagon_number_question_en");
    testing::saveCanvas(*cv, "pentagon_number_question_en");
}

TEST(PentagonGolden, EndOfAComputerGame) {
    const auto cv = testing::screenAfterClicks(
        menu(), {Event::press(200, 250), Event::press(113, 109), Event::press(224, 109), Event::press(406, 225),
                 Event::press(406, 261)},
        6);
    testing::expectTextGolden(*cv, "pentagon_computer_end");
}

}  // namespace
}  // namespace tessaro
