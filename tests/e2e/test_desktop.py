"""The program on the desktop: its window icon, a window opened at a larger scale, and full
screen with F11 and Alt+Enter under a window manager and without one, clicks mapped to the
right canvas pixel at every size."""
import os
import time

from harness import Tessaro, check, main, read_png

WHITE, GREY, BLACK = (255, 255, 255), (128, 128, 128), (0, 0, 0)
SCREEN = (1600, 1000)  # the harness's Xvfb


def title_shown(t, s):
    return s.pixel(*t.place(70, 174)) == WHITE and s.pixel(*t.place(75, 200)) == GREY


def selector_shown(t, s):
    """Square War's first screen, the who-plays-first selector: its third box."""
    return s.pixel(*t.place(160, 232)) == WHITE and s.pixel(*t.place(165, 240)) == GREY


def wait_size(t, size, what):
    deadline = time.monotonic() + 10
    while t.inner_size() != size:
        check(time.monotonic() < deadline, "%s: the window is %s, not %s" % (what, t.inner_size(), size))
        time.sleep(0.05)


def window_icon(binary):
    """_NET_WM_ICON holds the 64 px icon rendered from the icon's source at build time."""
    from Xlib import X, display
    width, height, rgba = read_png(os.path.join(os.path.dirname(binary), "icons/hicolor/64x64/apps/tessaro.png"))
    with Tessaro(binary) as t:
        d = display.Display(t.display)
        prop = d.create_resource_object("window", t.window_ids()[0]).get_full_property(
            d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
        d.close()
        check(prop is not None, "the window has no _NET_WM_ICON")
        values = list(prop.value)
        check(values[:2] == [width, height], "icon size %s, not %sx%s" % (values[:2], width, height))
        expected = [(rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]
                    for i in range(0, len(rgba), 4)]
        got = [v & 0xFFFFFFFF for v in values[2:2 + width * height]]
        check(got == expected, "the window's icon is not the icon's image")
        t.close_and_expect_exit()


def scaled_window(binary):
    """--scale 2 opens 1280 x 864; --scale 8 is more than the screen holds and gives the
    largest scale that fits. A click at twice a box's place starts its game."""
    for scale in ("2", "8"):
        with Tessaro(binary, args=["--scale", scale], scale=2) as t:
            check(t.inner_size() == (1280, 864), "--scale %s: inner area %s" % (scale, t.inner_size()))
            t.click(2 * 190, 2 * 300)  # Square War
            t.wait_for(lambda s: selector_shown(t, s), what="Square War at scale 2")
            t.close_and_expect_exit()


def full_screen(binary):
    with Tessaro(binary, window_manager=True) as t:
        t.key("F11")
        wait_size(t, SCREEN, "F11")
        shot = t.wait_for(lambda s: title_shown(t, s), what="the title at full screen")
        check(t.place(0, 0) == (160, 68), "the canvas is not centred at scale 2: %s" % (t.place(0, 0),))
        check(shot.pixel(100, 100) == BLACK and shot.pixel(1500, 900) == BLACK, "not black around the canvas")
        t.click(*t.place(190, 300))
        t.wait_for(lambda s: selector_shown(t, s), what="Square War, clicked at full screen")
        t.key("F11")
        wait_size(t, (640, 432), "F11 again")
        t.wait_for(lambda s: selector_shown(t, s), what="the selector in the window again")
        t.key("alt+Return")
        wait_size(t, SCREEN, "Alt+Enter")
        t.key("alt+Return")
        wait_size(t, (640, 432), "Alt+Enter again")

        # Pressed many times fast, and while minimised: still answering, the picture whole.
        for _ in range(30):
            t.key("F11")
        wid = t.window_ids()[0]
        t.xdotool("windowminimize", "--sync", wid)
        for _ in range(3):
            t.xdotool("key", "--window", wid, "F11")
        t.xdotool("windowactivate", "--sync", wid)
        wait_size(t, SCREEN, "30 + 3 presses")
        t.wait_for(lambda s: selector_shown(t, s), what="the selector after a storm of F11")
        t.click(*t.place(320, 253))  # person against person: the handicap question follows
        t.wait_for(lambda s: s.pixel(*t.place(380, 192)) == WHITE, what="the handicap question")
        t.close_and_expect_exit()


def during_computer_play(binary):
    """Two computers play No-Angle War, pausing after every move: F11 still answers."""
    with Tessaro(binary, args=["--game", "noangle"], window_manager=True, wait_title=False) as t:
        t.wait_for(lambda s: s.pixel(*t.place(160, 282)) == WHITE, what="the player screen")
        t.click(*t.place(300, 300))  # computer against computer: the game starts at once
        t.wait_for(lambda s: s.pixel(*t.place(72, 81)) == WHITE, what="the board")
        t.key("F11")
        wait_size(t, SCREEN, "F11 while the computers play")
        t.wait_for(lambda s: s.pixel(*t.place(72, 81)) == WHITE, what="the board at full screen")
        t.key("F11")
        wait_size(t, (640, 432), "F11 again while the computers play")
        t.close_and_expect_exit()


def starts_full_screen(binary):
    with Tessaro(binary, args=["--fullscreen"], window_manager=True, wait_title=False) as t:
        t.wait_for(lambda s: t.inner_size() == SCREEN and title_shown(t, s), what="the title at full screen")
        t.key("F11")
        wait_size(t, (640, 432), "F11 after --fullscreen")
        t.wait_for(lambda s: title_shown(t, s), what="the title in its window")
        t.click(*t.place(450, 354))
        check(t.wait_exit() == 0, "the exit box did not end the program with status 0")


def full_screen_without_window_manager(binary):
    """In a bare X session (a kiosk) nobody takes the window full screen: it covers the screen
    itself, at once, and comes back. A burst of presses is answered as fast as it comes, so
    the window still hears a close right after it. --fullscreen starts covering the screen."""
    with Tessaro(binary) as t:
        t.key("F11")
        wait_size(t, SCREEN, "F11 without a window manager")
        t.wait_for(lambda s: title_shown(t, s), what="the title covering the screen")
        check(t.place(0, 0) == (160, 68), "the canvas is not centred at scale 2: %s" % (t.place(0, 0),))
        t.click(*t.place(190, 300))
        t.wait_for(lambda s: selector_shown(t, s), what="Square War, clicked on the covered screen")
        t.key("alt+Return")
        wait_size(t, (640, 432), "Alt+Enter without a window manager")
        check(t.origin() == (0, 0), "the window did not come back to its place: %s" % (t.origin(),))
        t.wait_for(lambda s: selector_shown(t, s), what="the selector in the window again")
        t.xdotool("key", *["F11"] * 61)
        wait_size(t, SCREEN, "61 presses")
        t.close_window()
        check(t.wait_exit(timeout=3) == 0, "the close after the presses did not end the program with status 0")
    with Tessaro(binary, args=["--fullscreen"], wait_title=False) as t:
        t.wait_for(lambda s: t.inner_size() == SCREEN and title_shown(t, s), what="the title covering the screen")
        t.key("F11")
        wait_size(t, (640, 432), "F11 after --fullscreen without a window manager")
        t.wait_for(lambda s: title_shown(t, s), what="the title in its window")
        t.close_and_expect_exit()


main(lambda b: (window_icon(b), scaled_window(b), full_screen(b), during_computer_play(b), starts_full_screen(b),
                full_screen_without_window_manager(b)))
