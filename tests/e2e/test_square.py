"""Square War in the real window: a short game between two people through the point
panel, from the menu to the end screen and back to the title."""
import os

from harness import Tessaro, check, main, output_dir

WHITE, GREY, BLACK = (255, 255, 255), (128, 128, 128), (0, 0, 0)
CYAN, MAGENTA, YELLOW = (0, 255, 255), (255, 0, 255), (255, 255, 0)


def square_at(row, col):
    return 64 * col + 2, 72 * row + 21


def fill_of(shot, row, col):
    return shot.pixel(64 * col - 20, 72 * row - 1)


def enter(t, tens, digit):
    t.wait_for(lambda s: s.pixel(490, 100) == WHITE, what="the point panel")
    for _ in range(tens):
        t.click(445, 175)
        t.settle(0.05)
    t.click(520 + 70 * (digit // 5), 123 + 44 * (digit % 5))


def game(binary):
    with Tessaro(binary) as t:
        t.click(190, 300)
        t.wait_for(lambda s: s.pixel(160, 232) == WHITE, what="the who-plays-first selector")
        t.click(320, 253)
        t.wait_for(lambda s: s.pixel(380, 192) == WHITE, what="the handicap question")
        t.click(422, 216)
        shot = t.wait_for(lambda s: s.pixel(34, 57) == WHITE and s.pixel(354, 417) == WHITE,
                          what="the board")
        check(any(shot.pixel(x, y) == YELLOW for x in range(440, 570) for y in range(86, 104)),
              "no prompt on BLUE's first turn")
        # BLUE: the panel's "戻る" first, then 25 on the centre.
        t.click(*square_at(3, 3))
        t.wait_for(lambda s: s.pixel(490, 100) == WHITE, what="the point panel")
        t.click(445, 270)
        t.wait_for(lambda s: s.pixel(490, 100) == BLACK, what="the panel closed")
        t.click(*square_at(3, 3))
        enter(t, 2, 5)
        shot = t.wait_for(lambda s: fill_of(s, 3, 3) == CYAN, what="BLUE's centre square")
        check(fill_of(shot, 1, 3) == CYAN and fill_of(shot, 1, 1) == BLACK, "BLUE's spread")
        # RED: 75 on a corner, then BLUE 75 and RED its last 25 end the game.
        t.click(*square_at(1, 1))
        enter(t, 7, 5)
        t.wait_for(lambda s: fill_of(s, 1, 1) == MAGENTA, what="RED's corner")
        t.wait_for(lambda s: s.pixel(430, 176) == WHITE, what="the take-back box at move 3")
        t.click(*square_at(5, 5))
        enter(t, 7, 5)
        t.wait_for(lambda s: fill_of(s, 5, 5) == CYAN, what="BLUE's last move")
        t.click(*square_at(1, 5))
        enter(t, 2, 5)
        shot = t.wait_for(lambda s: s.pixel(450, 209) == WHITE and s.pixel(615, 241) == WHITE,
                          what="the replay question")
        shot.save_png(os.path.join(output_dir(), "e2e_square_end.png"))
        check(fill_of(shot, 1, 1) == MAGENTA and fill_of(shot, 3, 3) == CYAN, "the final board")
        check(any(shot.pixel(x, y) == WHITE for x in range(440, 540) for y in range(54, 72)),
              "no ＧＡＭＥ終了")
        t.click(577, 225)
        t.wait_title_screen("the title screen again")
        t.close_and_expect_exit()


main(game)
