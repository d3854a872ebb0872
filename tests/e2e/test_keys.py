"""The keyboard alone in the real window: from the title screen it starts Square War, plays
BLUE's first move and opens the rules with F1; full screen keeps the frame where it is,
moving the mouse takes it away."""
import os

from harness import Tessaro, check, main, output_dir

WHITE, BLACK, CYAN = (255, 255, 255), (0, 0, 0), (0, 255, 255)


def keys_alone(binary):
    with Tessaro(binary) as t:
        # The pointer is off the window: the first key frames the first box, Hex War. Its
        # band starts at x 70, so the frame's white shows just left of it.
        check(t.pixel(69, 200) == BLACK, "a frame before any key")
        t.key("Tab")
        t.wait_for(lambda s: s.pixel(69, 200) == WHITE, what="the frame on Hex War")
        # Down twice to Square War, then who plays: the frame comes on the box nearest,
        # two computers; up to two people.
        t.key("Down")
        t.key("Down")
        shot = t.wait_for(lambda s: s.pixel(69, 302) == WHITE and s.pixel(69, 200) == BLACK,
                          what="the frame on Square War")
        shot.save_png(os.path.join(output_dir(), "e2e_keys_title.png"))
        # Full screen and back, the window growing under the pointer: the frame stays put.
        t.key("F11")
        t.settle(0.5)
        t.key("F11")
        t.wait_for(lambda s: s.width >= 640 and s.pixel(69, 302) == WHITE and s.pixel(69, 200) == BLACK
                   and s.pixel(700, 200) != WHITE, what="the frame on Square War after full screen")
        t.key("Return")
        t.wait_for(lambda s: s.pixel(160, 232) == WHITE, what="the who-plays-first selector")
        t.key("Up")
        t.key("space")
        # The handicap question frames YES, nearest; right to NO.
        t.wait_for(lambda s: s.pixel(380, 192) == WHITE, what="the handicap question")
        t.key("Right")
        t.key("Return")
        t.wait_for(lambda s: s.pixel(34, 57) == WHITE and s.pixel(354, 417) == WHITE, what="the board")
        # The square framed is the nearest to NO: the middle one of the right-hand column.
        t.key("Left")
        t.key("Left")
        t.key("Return")
        t.wait_for(lambda s: s.pixel(490, 100) == WHITE, what="the point panel")
        # Home: digit 0; right: 5, which completes the move on the middle square.
        t.key("Home")
        t.key("Right")
        t.key("Return")
        shot = t.wait_for(lambda s: s.pixel(64 * 3 - 20, 72 * 3 - 1) == CYAN, what="BLUE's 5 on the middle square")
        shot.save_png(os.path.join(output_dir(), "e2e_keys_move.png"))
        # F1 over RED's turn, its pages turned by the arrows, Esc back.
        t.key("F1")
        t.wait_for(lambda s: s.pixel(536, 394) == WHITE and s.pixel(34, 57) == BLACK, what="the rules")
        t.key("Right")
        t.settle(0.2)
        t.key("Escape")
        t.wait_for(lambda s: s.pixel(34, 57) == WHITE, what="the board again")
        # The mouse moving takes the frame away, and a key brings it back.
        framed = t.shot()
        framed.save_png(os.path.join(output_dir(), "e2e_keys_framed.png"))

        def differs(a, b):
            return any(a.pixel(x, y) != b.pixel(x, y) for x in range(0, 640, 2) for y in range(0, 432, 2))

        # Into the window and on: the window coming under the pointer is not yet a move.
        t.xdotool("mousemove", 600, 420)
        t.settle(0.1)
        t.xdotool("mousemove", 610, 424)
        bare = t.wait_for(lambda s: differs(s, framed), what="the frame gone")
        bare.save_png(os.path.join(output_dir(), "e2e_keys_mouse.png"))
        t.key("Tab")
        t.wait_for(lambda s: differs(s, bare), what="the frame back")
        t.close_and_expect_exit()


main(keys_alone)
