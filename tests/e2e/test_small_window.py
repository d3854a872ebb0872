"""Windows smaller than the canvas, and screens smaller than the window: the picture scaled
down by averaging, so that every stroke stays, clicks landing on the box shown under them,
and a window that opens with its frame on the screen."""
import time

from harness import Tessaro, box_filtered, check, main, picture

GREY, BLACK = (128, 128, 128), (0, 0, 0)


def wait_inner_size(t, size):
    deadline = time.monotonic() + 10
    while t.inner_size() != size:
        check(time.monotonic() < deadline, "the window is %s, not %s" % (t.inner_size(), size))
        time.sleep(0.05)


def runs(values):
    """How many runs of True there are in a sequence."""
    return sum(1 for i, v in enumerate(values) if v and (i == 0 or not values[i - 1]))


def strokes_at_500x400(binary):
    """At 500 x 400 the title screen is the 1x one averaged down: pixel for pixel what the
    same filter gives, so the heading's ー and each of 三's three strokes still show."""
    with Tessaro(binary) as t:
        whole = t.shot()
        canvas = lambda x, y: whole.pixel(x, y)
        t.xdotool("windowsize", t.window_ids()[0], 500, 400)
        wait_inner_size(t, (500, 400))
        px, py, pw, ph = picture(500, 400)
        check((px, py, pw, ph) == (0, 31, 500, 337), "the picture is at %s" % ((px, py, pw, ph),))
        shot = t.wait_for(lambda s: s.pixel(*t.place(75, 200)) == GREY and s.pixel(250, 20) == BLACK,
                          what="the title at 500 x 400")
        expected = box_filtered(canvas, pw, ph, (0, 0, pw, ph))
        wrong = [(x, y) for (x, y), colour in expected.items() if shot.pixel(px + x, py + y) != colour]
        check(not wrong, "%d pixels differ from the 1x picture averaged down, first at %s"
              % (len(wrong), wrong[:1]))
        check(all(shot.pixel(x, y) == BLACK for x in range(0, 500, 7) for y in list(range(py)) + [py + ph]),
              "not black above and below the picture")

        # ー in "どのゲームをしますか ?" (white on black, its cell at x 274-289, y 126-143):
        # the window pixels over its rows show it at least a third as bright.
        ink_rows = [y for y in range(126, 144) if any(canvas(x, y) == (255, 255, 255) for x in range(274, 290))]
        check(ink_rows, "no ー in the 1x heading")
        y0, y1 = ink_rows[0] * ph // 432 + py, (ink_rows[-1] + 1) * ph // 432 + py + 1
        brightest = max(min(shot.pixel(x, y)) for x in range(px + 276 * pw // 640, px + 288 * pw // 640)
                        for y in range(y0, y1))
        check(brightest >= 85, "ー shows at most %d of 255" % brightest)

        # 三 in the fourth box (yellow on grey, at x 100-131, y 336-371): down its middle
        # column, three runs where yellow outweighs the grey, as at 1x.
        def yellow_runs(colour_at, ys):
            return runs([colour_at(y)[2] < 100 for y in ys])
        at_1x = yellow_runs(lambda y: canvas(116, y), range(336, 372))
        column = px + (2 * 116 + 1) * pw // 1280
        scaled = yellow_runs(lambda y: shot.pixel(column, y), range(py + 336 * ph // 432, py + 372 * ph // 432 + 1))
        check(at_1x == 3 and scaled == 3, "三 has %d strokes at 1x and %d at 500 x 400" % (at_1x, scaled))
        t.close_and_expect_exit()


def clicks_at_odd_sizes(binary):
    """From the smallest window up, a click at the exit box's place ends the program."""
    for size in [(160, 108), (161, 109), (333, 250), (639, 431), (900, 500)]:
        with Tessaro(binary) as t:
            t.xdotool("windowsize", t.window_ids()[0], *size)
            wait_inner_size(t, size)
            t.wait_for(lambda s: s.pixel(*t.place(75, 200)) == GREY, what="the title at %sx%s" % size)
            t.click(*t.place(450, 354))
            check(t.wait_exit() == 0, "the exit box at %sx%s did not end the program with status 0" % size)


# The menu's boxes by their centres, the exit box last.
BOXES = [(190, 198), (190, 250), (190, 302), (190, 354), (450, 198), (450, 250), (450, 302), (450, 354)]


def frame_extents(t):
    from Xlib import X, display
    d = display.Display(t.display)
    try:
        for wid in t.window_ids():
            prop = d.create_resource_object("window", wid).get_full_property(
                d.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
            if prop:
                return list(prop.value)  # left, right, top, bottom
    finally:
        d.close()
    return [0, 0, 0, 0]


def small_screen(binary):
    """On a 320 x 240 screen the window opens as large as its frame allows, the picture
    scaled down, and a click at each box's scaled place starts that box's game (the last
    ends the program): every game's first screen is a different one."""
    for window_manager, size in [(False, (320, 216)), (True, (318, 214))]:
        first_screens = []
        for i, (x, y) in enumerate(BOXES):
            with Tessaro(binary, wait_title=False, window_manager=window_manager, screen=(320, 240)) as t:
                t.wait_for(lambda s: t.inner_size() == size and s.pixel(*t.place(75, 200)) == GREY,
                           what="the title on a 320 x 240 screen")
                ox, oy = t.origin()
                left, right, top, bottom = frame_extents(t)
                check(ox - left >= 0 and oy - top >= 0 and ox + size[0] + right <= 320 and
                      oy + size[1] + bottom <= 240, "the frame is off the screen: inner area at %s, frame %s"
                      % ((ox, oy), (left, right, top, bottom)))
                title = t.shot()
                t.click(*t.place(x, y))
                if i == len(BOXES) - 1:
                    check(t.wait_exit() == 0, "the exit box did not end the program with status 0")
                    continue
                changed = lambda s: sum(s.pixel(cx, cy) != title.pixel(cx, cy)
                                        for cx in range(0, 320, 4) for cy in range(0, 240, 4)) > 200
                t.wait_for(changed, what="the game of box %d" % (i + 1))
                t.settle(0.5)  # the first screen drawn whole
                shot = t.shot()
                first_screens.append(bytes(b for cx in range(0, 320, 2) for cy in range(0, 240, 2)
                                           for b in shot.pixel(cx, cy)))
        check(len(set(first_screens)) == len(first_screens),
              "two boxes started the same screen%s" % (" under openbox" if window_manager else ""))


def scale_fits_with_frame(binary):
    """--scale 2 on a 1600 x 880 screen: 1280 x 864 fits bare, but not with openbox's frame."""
    for window_manager, size in [(False, (1280, 864)), (True, (640, 432))]:
        with Tessaro(binary, args=["--scale", "2"], wait_title=False, window_manager=window_manager,
                     screen=(1600, 880)) as t:
            t.wait_for(lambda s: t.inner_size() == size and s.pixel(*t.place(75, 200)) == GREY,
                       what="the title at %sx%s" % size)
            t.close_and_expect_exit()


main(lambda b: (strokes_at_500x400(b), clicks_at_odd_sizes(b), small_screen(b), scale_fits_with_frame(b)))
