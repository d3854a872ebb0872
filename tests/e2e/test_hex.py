"""Hex War in the real window: the option screens with a victory condition of 6, a person
against the computer, bases and purchases by clicking, to the replay question and back
to the title screen."""
import os
import time

from harness import Tessaro, check, main, output_dir

WHITE, GREY, BLACK = (255, 255, 255), (128, 128, 128), (0, 0, 0)
YELLOW, CYAN, GREEN = (255, 255, 0), (0, 255, 255), (0, 255, 0)
CORNERS = {1: (6, 1), 2: (11, 1), 3: (11, 6), 4: (6, 11), 5: (1, 6), 6: (1, 1)}
CORNER_MARKS = {1: (197, 3), 2: (357, 93), 3: (357, 273), 4: (197, 363), 5: (37, 273), 6: (37, 93)}


def height(c):
    return 11 - abs(c - 6)


def centre_y(c, r):
    return 18 * abs(c - 6) + 36 * r - 18


def lands():
    return [(c, r) for c in range(1, 12) for r in range(1, height(c) + 1)]


def disc(shot, c, r):
    return shot.pixel(32 * c + 13, centre_y(c, r) - 6)


def marked(shot, c, r):
    x, y = 32 * c + 5, centre_y(c, r) - 16
    return any(shot.pixel(x + i, y + j) == GREEN for i in range(0, 16, 2) for j in range(0, 16, 2))


def any_pixel(shot, x1, y1, x2, y2, colour):
    return any(shot.pixel(x, y) == colour for x in range(x1, x2 + 1) for y in range(y1, y2 + 1))


def on_purchase_prompt(shot):
    return shot.pixel(470, 120) == WHITE and shot.pixel(471, 121) == GREY


def on_replay(shot):
    return shot.pixel(450, 118) == WHITE and shot.pixel(451, 119) == GREY and shot.pixel(540, 118) == WHITE


def choose_free_corner(t):
    shot = t.wait_for(lambda s: any_pixel(s, 440, 90, 600, 108, YELLOW), what="the base prompt")
    for k, (c, r) in CORNERS.items():
        if disc(shot, c, r) not in (YELLOW, CYAN):
            x, y = CORNER_MARKS[k]
            t.click(x + 12, y + 15)
            return c, r
    raise AssertionError("no free corner")


def set_up(t):
    """From the players screen to both players' bases: two players, victory at 6 lands,
    player 1 a person, player 2 the computer."""
    t.wait_for(lambda s: s.pixel(210, 96) == WHITE and s.pixel(394, 96) == WHITE, what="the players screen")
    t.click(250, 109)  # the gap between 2 and 3: two players
    t.wait_for(lambda s: s.pixel(230, 201) == WHITE and s.pixel(256, 96) == BLACK, what="the optional-rule question")
    t.click(264, 216)
    t.wait_for(lambda s: s.pixel(240, 354) == WHITE and s.pixel(241, 355) == GREY, what="the options screen")
    t.click(298, 225)  # 勝利条件
    t.wait_for(lambda s: s.pixel(579, 422) == WHITE, what="the victory grid")
    t.click(97, 220)  # 6
    t.wait_for(lambda s: s.pixel(579, 422) == BLACK and s.pixel(240, 354) == WHITE, what="the options again")
    t.click(298, 369)  # 変更終了
    t.wait_for(lambda s: s.pixel(230, 210) == WHITE, what="player 1's question")
    t.click(264, 225)  # player 1: a person
    t.wait_for(lambda s: s.pixel(372, 246) == WHITE and s.pixel(230, 210) == BLACK, what="player 2's question")
    t.click(406, 261)  # player 2: the computer

    shot = t.wait_for(lambda s: s.pixel(208, 0) == WHITE and any_pixel(s, 440, 90, 600, 108, YELLOW),
                      what="the board and the base prompt")
    check(all(any_pixel(shot, x, y, x + 15, y + 17, GREEN) for x, y in CORNER_MARKS.values()),
          "no ※ on every corner")
    first = choose_free_corner(t)
    t.wait_for(lambda s: disc(s, *first) == YELLOW, what="player 1's first base")
    second = choose_free_corner(t)
    shot = t.wait_for(lambda s: disc(s, *second) == YELLOW and s.pixel(380, 420) != BLACK,
                      what="the second base and the legend")
    check(sum(disc(shot, c, r) == CYAN for c, r in CORNERS.values()) == 2, "the computer's two bases")
    shot.save_png(os.path.join(output_dir(), "e2e_hex_bases.png"))


def play_to_the_end(t):
    """Buys the first land marked ※ at every prompt; the number of lands bought."""
    bought = 0
    deadline = time.monotonic() + 150
    while time.monotonic() < deadline:
        shot = t.shot()
        if on_replay(shot):
            return bought
        if on_purchase_prompt(shot):
            targets = [(c, r) for c, r in lands() if marked(shot, c, r)]
            check(targets, "a purchase prompt without any ※")
            c, r = targets[0]
            t.click(32 * c + 16, centre_y(c, r))
            t.wait_for(lambda s: disc(s, c, r) == YELLOW, timeout=5, what="the land bought")
            bought += 1
            if bought == 1:
                t.screenshot(os.path.join(output_dir(), "e2e_hex_bought.png"))
            continue
        time.sleep(0.1)
    raise AssertionError("no replay question before the deadline")


def game(binary):
    with Tessaro(binary) as t:
        t.click(190, 200)  # 六 角 大 戦
        # The computer may reach 6 lands before the person could afford one: then ＹＥＳ, and
        # another game from the players screen, a few times at most.
        for _ in range(4):
            set_up(t)
            bought = play_to_the_end(t)
            if bought:
                break
            t.click(486, 132)  # YES
        check(bought >= 1, "the person never bought a land in four games")
        shot = t.shot()
        shot.save_png(os.path.join(output_dir(), "e2e_hex_end.png"))
        check(any_pixel(shot, 460, 85, 580, 103, GREEN), "no ＲＥＰＬＡＹ ？")
        check(any_pixel(shot, 440, 18, 540, 36, WHITE), "no ＧＡＭＥ終了")
        t.click(577, 132)  # NO
        t.wait_title_screen("the title screen again")
        t.close_and_expect_exit()


main(game)
