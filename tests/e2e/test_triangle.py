"""Triangle War in the real window: a short game between two people on the 5-row board,
from the menu to the replay question and back to the title screen."""
import os

from harness import Tessaro, check, main, output_dir

WHITE, GREY, BLACK = (255, 255, 255), (128, 128, 128), (0, 0, 0)
BLUE, RED, CYAN, MAGENTA = (0, 0, 255), (255, 0, 0), (0, 255, 255), (255, 0, 255)
K = 2  # the 5-row board


def top(row):
    return 160 + 36 * (row - K)


def reference(row, col):
    up = (row + col) % 2 == 0
    return 24 * col + 12, top(row) + (24 if up else 14)


def paint(row, col):
    return 24 * col + 10, top(row) + 25


def expect_cells(t, cells, what):
    def shown(shot):
        return all(shot.pixel(*paint(r, c)) == colour for (r, c), colour in cells.items())
    return t.wait_for(shown, timeout=5, what=what)


def play(binary):
    with Tessaro(binary) as t:
        t.click(200, 350)  # 三 角 大 戦
        t.wait_for(lambda s: s.pixel(160, 282) == WHITE, what="the who-plays-first screen")
        t.click(300, 253)  # person against person
        t.wait_for(lambda s: s.pixel(160, 332) == WHITE and s.pixel(161, 333) == GREY,
                   what="the board-size screen")
        t.click(300, 132)  # on a border: ignored
        t.settle(0.2)
        check(t.pixel(160, 332) == WHITE, "a click on a box border left the board-size screen")
        t.click(300, 203)  # 5 rows
        t.wait_for(lambda s: s.pixel(160, 372) == WHITE, what="the handicap screen")
        t.click(300, 268)  # no handicap
        expect_cells(t, {(1, 11): GREY, (5, 7): GREY, (5, 15): GREY}, "the empty board")
        check(t.pixel(274, 124) == WHITE, "no apex outline")
        check(t.pixel(500, 166) == WHITE and t.pixel(500, 266) == BLACK, "the boxes of move 1")

        t.click(*reference(4, 10))  # BLUE
        expect_cells(t, {(4, 10): BLUE, (4, 9): CYAN, (4, 11): CYAN, (5, 10): CYAN}, "BLUE's stone")
        t.click(*reference(4, 11))  # RED on BLUE's territory: ignored
        t.click(*reference(1, 11))  # RED
        expect_cells(t, {(1, 11): RED, (2, 11): MAGENTA, (4, 11): CYAN}, "RED's stone")
        t.wait_for(lambda s: s.pixel(500, 266) == WHITE, what="the take-back box")
        t.click(560, 279)  # take back both moves
        expect_cells(t, {(4, 10): GREY, (4, 11): GREY, (1, 11): GREY, (2, 11): GREY}, "the take-back")

        t.click(*reference(3, 11))  # BLUE
        t.click(560, 179)           # RED passes
        t.click(*reference(5, 7))   # BLUE
        expect_cells(t, {(3, 11): BLUE, (5, 7): BLUE, (5, 8): CYAN}, "BLUE's two stones")
        t.click(560, 229)  # end the game
        shot = t.wait_for(lambda s: s.pixel(450, 209) == WHITE and s.pixel(500, 166) == BLACK,
                          what="the replay question")
        shot.save_png(os.path.join(output_dir(), "e2e_triangle_end.png"))
        check(any(shot.pixel(x, y) == CYAN for x in range(440, 504) for y in range(108, 126)),
              "no BLUE winner line")
        t.click(577, 225)  # NO
        t.wait_title_screen("the title screen again")
        t.close_and_expect_exit()


main(play)
