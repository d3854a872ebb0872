"""The title screen in the real window: its pixels, the exit box, closing the window, and
no CPU spent while it waits."""
import os

from harness import Tessaro, check, main, output_dir

WHITE, GREY, YELLOW, RED, BLACK = (255, 255, 255), (128, 128, 128), (255, 255, 0), (255, 0, 0), (0, 0, 0)


def title_pixels(binary):
    with Tessaro(binary) as t:
        shot = t.shot()
        shot.save_png(os.path.join(output_dir(), "e2e_title.png"))
        for (x, y), colour in [((70, 174), WHITE), ((310, 222), WHITE), ((570, 378), WHITE),
                               ((75, 176), GREY), ((565, 376), GREY), ((320, 200), BLACK),
                               ((20, 20), BLACK)]:
            check(shot.pixel(x, y) == colour, "pixel %s is %s, not %s" % ((x, y), shot.pixel(x, y), colour))
        # The scaled title in red and the labels in yellow somewhere in their boxes.
        check(any(shot.pixel(x, y) == RED for x in range(136, 250) for y in range(18, 54)), "no red title")
        check(any(shot.pixel(x, y) == YELLOW for x in range(100, 280) for y in range(180, 216)), "no label")
        # The program's name first, then where the rules are (test_language: in which words).
        check(any(n.startswith("tessaro — F1") for n in t.window_title()), "window title %s" % t.window_title())
        # Waiting on the title screen costs no CPU.
        before = t.cpu_seconds()
        t.settle(3)
        spent = t.cpu_seconds() - before
        check(spent < 0.15, "spent %.2f s of CPU in 3 s of waiting" % spent)
        # Clicks outside every box do nothing.
        t.click(575, 200)
        t.click(200, 380)
        t.settle(0.3)
        check(t.proc.poll() is None, "a click outside the menu ended the program")
        t.click(450, 354)
        check(t.wait_exit() == 0, "the exit box did not end the program with status 0")


def repaint(binary):
    """An unmapped and mapped again window has lost its contents; the program repaints it."""
    with Tessaro(binary) as t:
        wid = t.window_ids()[0]
        t.xdotool("windowunmap", "--sync", wid)
        t.wait_for(lambda s: s.pixel(75, 200) == BLACK, what="the window gone")
        t.xdotool("windowmap", "--sync", wid)
        t.wait_for(lambda s: s.pixel(75, 200) == GREY and s.pixel(70, 174) == WHITE, what="the repainted title")


def close_window(binary):
    with Tessaro(binary) as t:
        t.close_and_expect_exit()


def resized_window(binary):
    """A larger window shows the canvas at a whole-number scale, a smaller one scaled down
    with its shape kept, and clicks land on the same canvas pixels."""
    for (w, h), scale in [((1280, 864), 2), ((1400, 950), 2), ((320, 216), 0.5)]:
        with Tessaro(binary) as t:
            wid = t.window_ids()[0]
            t.xdotool("windowsize", wid, w, h)
            ox, oy = int((w - 640 * scale) // 2), int((h - 432 * scale) // 2)
            t.wait_for(lambda s: s.pixel(ox + int(75 * scale), oy + int(200 * scale)) == GREY,
                       what="the canvas at scale %s" % scale)
            t.click(int(ox + 450 * scale), int(oy + 354 * scale))
            rc = t.wait_exit()
            check(rc == 0, "the exit box at scale %s ended the program with status %s: %s"
                  % (scale, rc, t.proc.stderr.read().decode()))


# The ways of failing to start are in test_manners.py.
main(lambda b: (title_pixels(b), repaint(b), close_window(b), resized_window(b)))
