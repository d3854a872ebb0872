"""How the program behaves on a desktop: it lets the screen saver start, says in one line of
its own why it cannot start or go on, ends as the window closing when another client
destroys its window, ends by SIGINT, SIGTERM and SIGHUP with their status,
keeps its window from shrinking below a quarter of the canvas, takes the click that focuses
it, takes the keyboard back where no window manager gives it, and leaves no session bus
running behind it."""
import os
import re
import signal
import subprocess
import tempfile
import time

from harness import Tessaro, changed_env, check, main

BLUE, WHITE, GREY = (0, 0, 255), (255, 255, 255), (128, 128, 128)


def screen_saver(binary):
    """As after `xset s 2`: the X screen saver comes on while the title screen waits."""
    from Xlib import X, display
    with Tessaro(binary) as t:
        d = display.Display(t.display)
        check(d.has_extension("MIT-SCREEN-SAVER"), "the X server has no MIT-SCREEN-SAVER")
        root = d.screen().root
        d.set_screen_saver(2, 0, X.DefaultBlanking, X.DefaultExposures)
        d.sync()
        deadline = time.monotonic() + 8
        while root.screensaver_query_info().state != 1:  # ScreenSaverOn
            check(time.monotonic() < deadline, "the screen saver did not come on within 8 s")
            time.sleep(0.2)
        d.close()
        check(t.proc.poll() is None, "tessaro ended while the screen saver came on")


def unused_display():
    n = 119
    while os.path.exists("/tmp/.X11-unix/X%d" % n):
        n += 1
    return ":%d" % n


def check_one_line(what, returncode, stderr, expected):
    lines = stderr.decode().splitlines()
    check(returncode == 1, "%s: exit status %s" % (what, returncode))
    check(len(lines) == 1 and lines[0].startswith("tessaro: ") and expected in lines[0],
          "%s: stderr %r" % (what, lines))


def error_lines(binary):
    """Each way of not starting gives exactly one line, ours, and status 1, and never a
    window. XDG_RUNTIME_DIR is unset throughout, where a Wayland probe would complain."""
    from Xlib import X, display
    unused = unused_display()
    with tempfile.NamedTemporaryFile("w", suffix=".conf") as conf, tempfile.TemporaryDirectory() as conf_dir, \
            Tessaro(binary, wait_title=False) as t:
        t.proc.kill()
        t.proc.wait()
        conf.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
        conf.flush()
        d = display.Display(t.display)
        d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        d.sync()
        cases = [
            ("DISPLAY unset", {"DISPLAY": None, "WAYLAND_DISPLAY": None},
             "cannot open the display: DISPLAY is not set; run it inside a graphical session"),
            ("DISPLAY empty", {"DISPLAY": "", "WAYLAND_DISPLAY": None}, "DISPLAY is not set"),
            ("nothing at DISPLAY", {"DISPLAY": unused},
             'cannot open display "%s"; is an X server running there?' % unused),
            ("DISPLAY malformed", {"DISPLAY": "garbage"},
             'cannot open display "garbage"; is an X server running there?'),
            ("no fonts", {"FONTCONFIG_FILE": conf.name},
             "no Japanese Gothic font found: install the Debian package fonts-ipafont-gothic"),
            ("no fonts and no display", {"FONTCONFIG_FILE": conf.name, "DISPLAY": None}, "fonts-ipafont-gothic"),
            ("FONTCONFIG_FILE a directory", {"FONTCONFIG_FILE": conf_dir},
             "no usable Japanese Gothic font found: FONTCONFIG_FILE=%s names a directory, "
             "not a fontconfig configuration file" % conf_dir),
            ("no such screen", {"DISPLAY": t.display + ".5"},
             'cannot open display "%s.5": the X server there has no screen 5 (only screen 0)' % t.display),
            ("negative screen", {"DISPLAY": t.display + ".-1"},
             'cannot open display "%s.-1": "-1" is not a screen number' % t.display),
            ("screen past any server's", {"DISPLAY": t.display + ".4294967295"},
             'cannot open display "%s.4294967295": no X server has a screen 4294967295' % t.display),
        ]
        for what, change, expected in cases:
            env = changed_env(t.env, dict(change, XDG_RUNTIME_DIR=None))
            r = subprocess.run([binary], env=env, stderr=subprocess.PIPE, timeout=20)
            check_one_line(what, r.returncode, r.stderr, expected)
        d.sync()
        created = 0
        while d.pending_events():
            created += d.next_event().type == X.CreateNotify
        d.close()
        check(created == 0, "a window was created by a start that failed")


def start_computer_game(t):
    """No-Angle War between two computers, under way."""
    t.click(*t.place(450, 198))                         # 無 角 大 戦
    t.wait_for(lambda s: s.pixel(*t.place(160, 282)) == (255, 255, 255), what="the player screen")
    t.click(*t.place(300, 300))                         # ＣＯＭ against ＣＯＭ
    t.wait_for(lambda s: s.pixel(*t.place(32 * 4 + 45, 36 * 4 + 63)) == BLUE, what="the board")
    t.settle(0.5)


def signals(binary):
    """SIGINT, SIGTERM and SIGHUP end the program within a second from the title screen
    and in the middle of a computer game, by that signal, with nothing of it left running."""
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        for where, prepare in [("the title screen", lambda t: None), ("a computer game", start_computer_game)]:
            with Tessaro(binary) as t:
                prepare(t)
                check(t.proc.poll() is None, "tessaro ended before %s on %s" % (sig.name, where))
                sent = time.monotonic()
                t.proc.send_signal(sig)
                rc = t.wait_exit(timeout=5)
                took = time.monotonic() - sent
                check(rc == -sig, "%s on %s: exit status %s, not death by the signal" % (sig.name, where, rc))
                check(took < 1, "%s on %s: %.2f s to end" % (sig.name, where, took))
                try:
                    os.killpg(t.proc.pid, 0)
                    left = True
                except ProcessLookupError:
                    left = False
                check(not left, "%s on %s: a process of tessaro's is left running" % (sig.name, where))


def server_gone(binary):
    """The X server ending in the middle of a computer game: one line of ours, status 1."""
    with Tessaro(binary) as t:
        start_computer_game(t)
        t.xvfb.terminate()
        t.xvfb.wait()
        rc = t.wait_exit()
        check_one_line("the X server gone", rc, t.proc.stderr.read(),
                       'lost the connection to display "%s"; the X server ended or closed it' % t.display)


def window_destroyed(binary):
    """Another client destroying the window (`xdotool windowclose`) closes it as the close
    box does: status 0 and nothing on stderr, in the middle of a computer game, on the
    title screen, while the window is unmapped, and under a window manager."""
    unmap = lambda t: t.xdotool("windowunmap", "--sync", t.window_ids()[0])
    for where, window_manager, prepare in [("a computer game", False, start_computer_game),
                                           ("the title screen", False, lambda t: None),
                                           ("an unmapped window", False, unmap),
                                           ("a computer game under openbox", True, start_computer_game)]:
        with Tessaro(binary, window_manager=window_manager) as t:
            prepare(t)
            t.xdotool("windowclose", t.window_ids()[0])
            try:
                rc = t.wait_exit()
            except AssertionError:
                raise AssertionError("the window destroyed on %s: tessaro did not end" % where)
            stderr = t.proc.stderr.read().decode()
            check((rc, stderr) == (0, ""), "the window destroyed on %s: status %s, stderr %r" % (where, rc, stderr))


class OtherWindow:
    """A second X client's window beside tessaro's, to take the focus from it."""

    def __init__(self, t, x=900, y=100):
        from Xlib import X, Xutil, display
        self.t = t
        self.d = display.Display(t.display)
        screen = self.d.screen()
        self.win = screen.root.create_window(x, y, 300, 200, 0, screen.root_depth,
                                             background_pixel=screen.white_pixel)
        self.win.set_wm_name("other")
        self.win.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=x, y=y, width=300, height=200)
        self.win.map()
        self.d.sync()
        deadline = time.monotonic() + 10
        while self.win.get_attributes().map_state != X.IsViewable:
            check(time.monotonic() < deadline, "the other window did not show")
            time.sleep(0.05)

    def focus(self):
        self.t.xdotool("windowactivate", "--sync", self.win.id)
        check(active_window(self.t) == self.win.id, "the other window did not take the focus")

    def close(self):
        self.d.close()


def active_window(t):
    out = subprocess.run(["xdotool", "getactivewindow"], env=t.env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL).stdout.split()
    return int(out[0]) if out else None


def first_click_counts(binary):
    """Under a window manager, with another window holding the focus, one click on a box both
    focuses the window and does what the box does, once: at every step of the way into Square
    War, with keys sent to the window while it has no focus and the focus going back and forth
    in between, which neither move the game on nor lose its place."""
    selector = lambda s: s.pixel(*t.place(160, 232)) == WHITE and s.pixel(*t.place(165, 240)) == GREY
    handicap = lambda s: s.pixel(*t.place(380, 192)) == WHITE
    board = lambda s: s.pixel(*t.place(34, 57)) == WHITE and s.pixel(*t.place(354, 417)) == WHITE
    with Tessaro(binary, window_manager=True) as t:
        other = OtherWindow(t)
        wid = t.window_ids()[0]

        def focusing_click(x, y, then, what):
            other.focus()
            t.click(*t.place(x, y))
            t.wait_for(then, what=what)
            check(active_window(t) == wid, "the click on %s did not focus the window" % what)

        # Square War's box lies where the selector's last box (two computers) does: a click
        # taken twice would start that game at once.
        focusing_click(200, 300, selector, "the who-plays-first selector")
        t.settle(0.5)
        check(selector(t.shot()), "one click on the menu went on past the selector")

        other.focus()
        t.xdotool("key", "--window", wid, "5", "Return", "F10", "space")
        for _ in range(3):
            t.xdotool("windowactivate", "--sync", wid)
            other.focus()
        check(selector(t.shot()), "keys and focus changes moved the selector on")
        focusing_click(320, 253, handicap, "the handicap question")   # person against person

        other.focus()
        t.click(*t.place(422, 216))                                   # ＮＯ, and the focus leaves at once
        other.focus()
        t.wait_for(board, what="the board")
        t.settle(0.3)
        check(board(t.shot()) and t.pixel(*t.place(490, 100)) != WHITE, "the board did not stay as it began")
        focusing_click(2 + 64 * 3, 21 + 72 * 3, lambda s: s.pixel(*t.place(490, 100)) == WHITE, "the point panel")
        other.close()
        t.close_and_expect_exit()


def focused_window(t):
    from Xlib import display
    d = display.Display(t.display)
    focus = d.get_input_focus().focus
    d.close()
    return focus if isinstance(focus, int) else focus.id


def keys_come_back_without_window_manager(binary):
    """In a bare X session another client unmapping and mapping the window again leaves the
    focus on nothing; the window takes it back, and F1 and Esc work again. With the focus
    taken from it while it stays mapped, a click on it gives it back."""
    from Xlib import X, display
    rules_open = lambda s: s.pixel(536, 394) == WHITE and s.pixel(540, 400) == GREY

    def wait_focus(what):
        deadline = time.monotonic() + 5
        while focused_window(t) != wid:
            check(time.monotonic() < deadline, "the window did not take the focus back %s" % what)
            time.sleep(0.05)

    with Tessaro(binary) as t:
        wid = t.window_ids()[0]
        t.xdotool("windowunmap", "--sync", wid)
        t.xdotool("windowmap", "--sync", wid)
        wait_focus("when it was mapped again")
        t.key("F1")
        t.wait_for(rules_open, what="the rules after the window was mapped again")
        t.key("Escape")
        t.wait_title_screen("the title screen after Esc")
        d = display.Display(t.display)
        d.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
        d.sync()
        d.close()
        t.click(20, 420)  # nothing there on the title screen
        wait_focus("on a click")
        t.key("F1")
        t.wait_for(rules_open, what="the rules after a click gave the focus back")
        t.close_and_expect_exit()


def display_processes(display):
    """The processes running with `display` as their DISPLAY, as {pid: name}."""
    found = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                if b"DISPLAY=" + display.encode() in f.read().split(b"\0"):
                    with open("/proc/%s/comm" % pid) as c:
                        found[int(pid)] = c.read().strip()
        except OSError:
            pass
    return found


def left_running(binary, env):
    """Starts the program, closes its window, and gives what it started that still runs: the
    processes on its display that were not there before (a display number is used again,
    and what another program left on it is not this one's)."""
    before = set(map(int, filter(str.isdigit, os.listdir("/proc"))))
    with Tessaro(binary, env=env) as t:
        t.close_and_expect_exit()
        time.sleep(0.3)
        return {pid: name for pid, name in display_processes(t.display).items() if pid not in before}


def no_bus_left(binary):
    """Started where no session bus is to be found, the program autolaunches none: nothing it
    started runs on after it has closed. With the address "autolaunch:" given, libdbus does
    launch one here, so the first case has something to avoid."""
    from shutil import which
    check(which("dbus-launch"), "dbus-launch is missing: install the Debian package dbus-x11")
    no_bus = {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": None}
    left = left_running(binary, no_bus)
    check(not left, "closing left these running: %s" % left)
    left = left_running(binary, dict(no_bus, DBUS_SESSION_BUS_ADDRESS="autolaunch:"))
    for pid in left:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass   # ended already: the daemon's helper leaves once the daemon has gone
    check("dbus-daemon" in left.values(), "autolaunch: started no bus here: %s" % left)


def bus_at_runtime_dir(binary):
    """A session bus at $XDG_RUNTIME_DIR/bus, with no address given, is still the one the
    program connects to (the screen saver and input methods speak through it)."""
    with tempfile.TemporaryDirectory() as runtime:
        address = "unix:path=%s/bus" % runtime
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=" + address],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 10
            while not os.path.exists(runtime + "/bus"):
                check(time.monotonic() < deadline, "dbus-daemon did not start")
                time.sleep(0.05)
            with Tessaro(binary, env={"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": runtime}) as t:
                check(t.proc.pid in bus_clients(address), "tessaro is not connected to the bus at XDG_RUNTIME_DIR")
                t.close_and_expect_exit()
        finally:
            daemon.terminate()
            daemon.wait()


def bus_clients(address):
    """The process ids of the connections to the bus at `address`."""
    def call(method, *args):
        return subprocess.run(["dbus-send", "--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                               "/org/freedesktop/DBus", "org.freedesktop.DBus." + method, *args],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    pids = set()
    for name in re.findall(r'string "(:[0-9.]+)"', call("ListNames")):
        pids.update(int(p) for p in re.findall(r"uint32 ([0-9]+)", call("GetConnectionUnixProcessID", "string:" + name)))
    return pids


def minimum_size(binary):
    """A resize request below a quarter of the canvas is held at 160 x 108 by the window
    manager, and the canvas is still there, scaled down."""
    with Tessaro(binary, window_manager=True) as t:
        wid = t.window_ids()[0]
        for w, h in [(1, 1), (50, 300), (300, 40)]:
            t.xdotool("windowsize", "--sync", wid, w, h)
            t.settle(0.3)
            got = t.inner_size()
            check(got[0] >= 160 and got[1] >= 108, "a %dx%d request left the window at %s" % (w, h, got))
        t.xdotool("windowsize", "--sync", wid, 1, 1)
        t.settle(0.3)
        check(t.inner_size() == (160, 108), "the smallest window is %s, not 160 x 108" % (t.inner_size(),))
        ox, oy = t.origin()
        t.wait_for(lambda s: s.pixel(ox + 75 // 4, oy + 200 // 4) == (128, 128, 128),
                   what="the title screen at a quarter")
        t.close_and_expect_exit()


main(lambda b: (screen_saver(b), error_lines(b), server_gone(b), window_destroyed(b), signals(b), minimum_size(b),
                first_click_counts(b), keys_come_back_without_window_manager(b), no_bus_left(b),
                bus_at_runtime_dir(b)))
