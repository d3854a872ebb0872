"""Pentagon War in the real window: two people place their bases, player 1 sends soldiers
out and fights, F10 opens the change screen, and player 1 reaches its hiring question."""
import os

from harness import Tessaro, check, main, output_dir

WHITE, GREY, BLACK = (255, 255, 255), (128, 128, 128), (0, 0, 0)
DARK_BLUE, DARK_RED, MAGENTA, GREEN = (0, 0, 128), (128, 0, 0), (255, 0, 255), (0, 255, 0)

# Region n's column and row for the few regions used here.
PLACES = {1: (1, 4), 2: (1, 5), 100: (14, 8)}


def centre(n):
    c, r = PLACES[n]
    return 32 * c + 16, 36 * r + 8


def fill(n):
    c, r = PLACES[n]
    return 32 * c + 5, 36 * r - 10


def keypad(d):
    return 535 + 60 * (d // 5), 112 + 26 * (d % 5)


def any_pixel(shot, colour, xs, ys):
    return any(shot.pixel(x, y) == colour for x in xs for y in ys)


def play(binary):
    with Tessaro(binary) as t:
        t.click(200, 250)  # 五 角 大 戦
        t.wait_for(lambda s: s.pixel(95, 96) == WHITE and s.pixel(96, 97) == GREY,
                   what="the message time screen")
        t.click(113, 122)  # box 0: no message time (bottom edge included)
        t.wait_for(lambda s: s.pixel(206, 96) == WHITE and s.pixel(95, 96) == BLACK,
                   what="the player count screen")
        t.click(250, 109)  # between boxes "2" and "3": two players
        t.wait_for(lambda s: s.pixel(230, 210) == WHITE, what="player 1's question")
        t.click(264, 225)  # YES
        t.wait_for(lambda s: s.pixel(230, 246) == WHITE, what="player 2's question")
        t.click(264, 261)  # YES
        t.wait_for(lambda s: s.pixel(*fill(1)) == GREY and s.pixel(32, 126) == WHITE, what="the map")
        t.click(*centre(1))
        t.wait_for(lambda s: s.pixel(*fill(1)) == DARK_BLUE, what="player 1's base")
        t.click(*centre(1))  # taken: ignored
        t.click(*centre(100))
        shot = t.wait_for(lambda s: s.pixel(*fill(100)) == DARK_RED and s.pixel(518, 91) == WHITE,
                          what="player 2's base and player 1's moves")
        shot.save_png(os.path.join(output_dir(), "e2e_pentagon_moves.png"))

        t.click(*centre(1))
        t.wait_for(lambda s: s.pixel(484, 96) == WHITE, what="the target question")
        t.click(*centre(2))
        t.wait_for(lambda s: s.pixel(620, 228) == WHITE, what="the keypad")
        t.click(*keypad(6))
        t.wait_for(lambda s: any_pixel(s, MAGENTA, range(32, 48), range(180, 198)),
                   what="six soldiers on their way to region 2")
        t.click(560, 109)  # 移動終了: the battle, then player 2's moves
        t.wait_for(lambda s: s.pixel(375, 10) == DARK_RED and s.pixel(518, 91) == WHITE,
                   timeout=30, what="player 2's movement phase")

        t.key("F10")
        t.wait_for(lambda s: any_pixel(s, GREEN, range(32, 112), range(414, 432)), what="the change screen")
        t.key("x")  # asks again
        t.key("2")  # player 2 becomes the computer from its next phase
        t.wait_for(lambda s: not any_pixel(s, GREEN, range(32, 112), range(414, 432)),
                   what="the change screen to close")
        t.click(560, 109)  # player 2 ends its moves as a person
        shot = t.wait_for(lambda s: s.pixel(510, 101) == WHITE and s.pixel(375, 10) == DARK_BLUE,
                          timeout=30, what="player 1's hiring question")
        shot.save_png(os.path.join(output_dir(), "e2e_pentagon_hire.png"))
        check(shot.pixel(*fill(1)) == DARK_BLUE, "player 1 lost its base")
        t.close_and_expect_exit()


main(play)
