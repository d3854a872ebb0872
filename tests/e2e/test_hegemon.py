"""Central Plain Hegemon in the real window: a seven-round game from the menu, 秦 sending
its lowest army each round by clicking its box, to the replay question and back."""
import os

from harness import Tessaro, check, main, output_dir

WHITE, GREY, BLACK = (255, 255, 255), (128, 128, 128), (0, 0, 0)
RED, BLUE, MAGENTA, GREEN, YELLOW = (255, 0, 0), (0, 0, 255), (255, 0, 255), (0, 255, 0), (255, 255, 0)


def offered(shot, k):
    return shot.pixel(32 * k + 10, 393) == WHITE and shot.pixel(32 * k + 11, 394) == GREY


def at_end(shot):
    return shot.pixel(340, 387) == WHITE and shot.pixel(341, 389) == GREY and shot.pixel(481, 389) == GREY


def game(binary):
    with Tessaro(binary) as t:
        t.click(450, 300)
        t.wait_for(lambda s: s.pixel(220, 170) == WHITE and s.pixel(221, 279) == GREY, what="the game types")
        t.click(320, 243)
        shot = t.wait_for(lambda s: s.pixel(220, 170) == WHITE and not any(
            s.pixel(x, y) == YELLOW for x in range(260, 400) for y in range(368, 386)), what="the round counts")
        t.click(320, 189)
        shot = t.wait_for(lambda s: offered(s, 1), what="the board with 秦's armies")
        check(shot.pixel(361, 37) == MAGENTA and shot.pixel(600, 100) == RED, "燕 and 斉 regions")
        check(shot.pixel(400, 370) == GREEN and shot.pixel(330, 100) == BLUE, "楚 and 秦 regions")
        check(offered(shot, 7) and not offered(shot, 8), "armies 1-7 only in a seven-round game")
        check(any(shot.pixel(x, y) == YELLOW for x in range(320, 560) for y in range(9, 28)), "no announcement")
        shot.save_png(os.path.join(output_dir(), "e2e_hegemon_board.png"))
        for rnd in range(1, 8):
            shot = t.wait_for(lambda s: any(offered(s, k) for k in range(1, 8)), what="round %d's prompt" % rnd)
            k = next(k for k in range(1, 8) if offered(shot, k))
            check(k == rnd, "round %d offers army %d first" % (rnd, k))
            t.click(32 * k + 24, 412)
            t.wait_for(lambda s: s.pixel(32 * k + 11, 394) == BLACK, what="army %d sent" % k)
        shot = t.wait_for(at_end, timeout=30, what="the replay question")
        shot.save_png(os.path.join(output_dir(), "e2e_hegemon_end.png"))
        check(any(shot.pixel(x, y) == YELLOW for x in range(286, 606) for y in range(0, 36)), "no winner line")
        check(any(shot.pixel(x, y) == WHITE for x in range(60, 284) for y in range(392, 428)), "no REPLAY ?")
        t.click(540, 409)
        t.wait_title_screen("the title screen again")
        t.close_and_expect_exit()


main(game)
