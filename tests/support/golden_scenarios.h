#pragma once
// The clicks from the title screen, and the seed, that lead to the screens the golden dumps
// pin (tests/golden/): the golden tests take theirs from here, and the keyboard's tests walk
// every screen on the way.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/window/backend.h"

namespace tessaro::testing {

struct GoldenScenario {
    const char* name;  // the golden dump of the screen it ends on
    std::vector<Event> clicks;
    std::uint64_t seed = 1;
};

inline const std::vector<GoldenScenario>& goldenScenarios() {
    using E = Event;
    static const std::vector<GoldenScenario> all = {
        {"title_screen", {}, 1},
        // Hex War: two players, the optional rules; then two players, no optional rules,
        // player 1 a person at corners 1 and 4 against the computer, up to the first purchase.
        {"hex_options", {E::press(190, 200), E::press(228, 109), E::press(264, 216)}, 1},
        {"hex_purchase",
         {E::press(190, 200), E::press(228, 109), E::press(422, 216), E::press(264, 225), E::press(406, 261),
          E::press(209, 18), E::press(209, 378)},
         7},
        // Pentagon War: no message time, two people with bases 1 and 100, player 1 sending
        // from 1 towards 2; and two computers to the end.
        {"pentagon_number_question",
         {E::press(200, 250), E::press(113, 109), E::press(224, 109), E::press(264, 225), E::press(264, 261),
          E::press(48, 152), E::press(464, 296), E::press(48, 152), E::press(48, 188)},
         1},
        {"pentagon_computer_end",
         {E::press(200, 250), E::press(113, 109), E::press(224, 109), E::press(406, 225), E::press(406, 261)},
         6},
        // Square War: two people, no handicap, BLUE on the middle square; two computers.
        {"square_point_panel", {E::press(190, 300), E::press(300, 250), E::press(422, 216), E::press(226, 237)}, 1},
        {"square_computer_end", {E::press(190, 300), E::press(300, 300), E::press(422, 216)}, 7},
        // Triangle War: two people on 5 rows, BLUE with three stones; two computers.
        {"triangle_first_turn", {E::press(190, 350), E::press(300, 250), E::press(300, 200), E::press(300, 388)}, 1},
        {"triangle_computer_end", {E::press(190, 350), E::press(300, 300), E::press(300, 250), E::press(300, 268)}, 7},
        // No-Angle War: two people with the legal cells marked; two computers.
        {"noangle_first_turn", {E::press(400, 200), E::press(300, 250), E::press(260, 200)}, 1},
        {"noangle_computer_end", {E::press(400, 200), E::press(300, 300)}, 7},
        // Exclusive Sales: its rules; two people, 5 rounds, powers shown.
        {"sales_rules", {E::press(450, 250), E::press(320, 285)}, 1},
        {"sales_board",
         {E::press(450, 250), E::press(320, 185), E::press(220, 253), E::press(227, 99), E::press(450, 175)},
         1},
        // Central Plain Hegemon: the basic game.
        {"hegemon_board", {E::press(450, 300), E::press(320, 189)}, 1},
    };
    return all;
}

inline const GoldenScenario& goldenScenario(std::string_view name) {
    for (const GoldenScenario& s : goldenScenarios())
        if (name == s.name) return s;
    throw std::invalid_argument(std::string(name));
}

}  // namespace tessaro::testing
