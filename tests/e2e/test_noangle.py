"""No-Angle War in the real window: from the menu to a few moves between two people,
clicked on the board, with the stones checked on screenshots."""
import os

from harness import Tessaro, check, main, output_dir

BLACK, WHITE, BLUE, RED, GREEN = (0, 0, 0), (255, 255, 255), (0, 0, 255), (255, 0, 0), (0, 255, 0)


def centre(row, col):
    return 32 * col + 56, 36 * row + 63


def stone(shot, row, col):
    # Inside the stone, clear of the legal-move mark.
    return shot.pixel(32 * col + 45, 36 * row + 63)


def expect_stones(t, stones, what):
    def shown(shot):
        return all(stone(shot, r, c) == colour for (r, c), colour in stones.items())
    try:
        return t.wait_for(shown, timeout=5, what=what)
    except AssertionError:
        shot = t.shot()
        wrong = {rc: stone(shot, *rc) for rc, colour in stones.items() if stone(shot, *rc) != colour}
        raise AssertionError("%s: wrong cells %s" % (what, wrong))


def ready(t, what):
    # The panel is cleared while a move is carried out and drawn again for the next turn;
    # clicks before that are lost.
    t.wait_for(lambda s: s.pixel(490, 186) == WHITE, what=what)


def play(binary):
    with Tessaro(binary) as t:
        t.click(450, 198)                      # 無 角 大 戦
        t.wait_for(lambda s: s.pixel(160, 282) == WHITE, what="the player screen")
        t.click(300, 250)                      # person against person
        t.wait_for(lambda s: s.pixel(220, 170) == WHITE, what="the legal-move option")
        t.click(260, 198)                      # show legal cells
        shot = expect_stones(t, {(4, 4): BLUE, (5, 5): BLUE, (4, 5): RED, (5, 4): RED, (3, 5): BLACK},
                             "the four starting stones")
        check(shot.pixel(72, 81) == WHITE and shot.pixel(328, 369) == WHITE, "grid lines")
        check(any(shot.pixel(x, y) == GREEN for x in range(209, 226) for y in range(162, 181)),
              "no legal-move mark on (3,5)")
        check(shot.pixel(430, 316) == BLACK, "take-back offered on turn 1")

        t.click(*centre(3, 5))                 # BLUE turns (4,5)
        expect_stones(t, {(3, 5): BLUE, (4, 5): BLUE}, "BLUE's first move")
        ready(t, "RED's turn")
        t.click(*centre(3, 6))                 # RED turns (4,5) back
        expect_stones(t, {(3, 6): RED, (4, 5): RED}, "RED's first move")
        ready(t, "BLUE's second turn")
        t.click(*centre(5, 3))                 # BLUE turns (5,4)
        position = {(3, 5): BLUE, (4, 4): BLUE, (5, 5): BLUE, (5, 3): BLUE, (5, 4): BLUE,
                    (4, 5): RED, (3, 6): RED}
        expect_stones(t, position, "BLUE's second move")
        ready(t, "RED's second turn")
        t.wait_for(lambda s: s.pixel(430, 316) == WHITE, what="the take-back box on turn 4")
        shot = t.shot()
        shot.save_png(os.path.join(output_dir(), "e2e_noangle_turn4.png"))

        t.click(516, 214)                      # 上: every stone one row up
        expect_stones(t, {(r - 1, c): colour for (r, c), colour in position.items()}, "the board rotated up")
        ready(t, "the turn after the rotation")
        t.click(516, 274)                      # 下: back again
        expect_stones(t, position, "the board rotated back")
        ready(t, "the turn after rotating back")

        t.click(500, 330)                      # take back RED's move and BLUE's before it
        expect_stones(t, {(3, 5): BLUE, (4, 5): BLUE, (3, 6): BLACK, (5, 3): BLACK, (5, 4): RED},
                      "the board of turn 2")
        t.close_and_expect_exit()  # in the middle of a game


main(play)
