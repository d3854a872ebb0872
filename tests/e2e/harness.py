"""Drives the real tessaro binary in a private X server: clicks and keys with xdotool,
screenshots with xwd, and the window manager's close message with python3-xlib.

Without a window manager the window's inner area sits at screen (0,0), so canvas and
screen pixels coincide. With one (openbox, `window_manager=True`) the frame moves it:
`origin()` tells where it is.
"""
import os
import struct
import subprocess
import sys
import time


def output_dir():
    d = os.environ.get("TESSARO_TEST_OUTPUT", "/tmp/tessaro-test-output")
    os.makedirs(d, exist_ok=True)
    return d


class Screenshot:
    """An X screen image, read from xwd's format."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, _, _, _, width, height = fields[:6]
        self.byte_order = fields[7]
        self.bpp = fields[11]
        self.stride = fields[12]
        self.masks = fields[14:17]
        ncolors = fields[19]
        self.width, self.height = width, height
        self.pixels = data[header_size + ncolors * 12:]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        n = self.bpp // 8
        off = y * self.stride + x * n
        raw = self.pixels[off:off + n]
        value = int.from_bytes(raw, "little" if self.byte_order == 0 else "big")
        out = []
        for mask in self.masks:
            shift = (mask & -mask).bit_length() - 1
            out.append((value & mask) >> shift)
        return tuple(out)

    def save_png(self, path, w=640, h=432):
        import zlib
        w, h = min(w, self.width), min(h, self.height)
        rows = b"".join(b"\0" + b"".join(bytes(self.pixel(x, y)) for x in range(w)) for y in range(h))
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def read_png(path):
    """(width, height, RGBA bytes) of an 8-bit RGBA PNG, as rsvg-convert writes them."""
    import zlib
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour_type, interlace) != (8, 6, 0):
                raise ValueError("%s is not a plain 8-bit RGBA PNG" % path)
        elif kind == b"IDAT":
            idat += body
    raw, stride = zlib.decompress(idat), width * 4
    out, prev = bytearray(), bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b, c = prev[x], (prev[x - 4] if x >= 4 else 0)
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prev = line
    return width, height, bytes(out)


def changed_env(env, changes):
    """A copy of `env` with `changes` made; a change to None unsets the variable."""
    out = dict(env)
    for k, v in changes.items():
        out.pop(k, None)
        if v is not None:
            out[k] = v
    return out


def start_xvfb(screen=(1600, 1000)):
    """A private X server on a free display number: (its process, ":N"). -noreset: a server
    that resets whenever its last client leaves (a screenshot taken before the program has
    connected, say) closes the connections being opened meanwhile."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % screen, "-nolisten", "tcp", "-noreset"],
        pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(r)
    return xvfb, ":" + number.decode().strip()


class Tessaro:
    """`with Tessaro(binary) as t:` starts a private Xvfb and the program, and waits until
    the title screen is shown. `args` go on the program's command line; `env` changes its
    environment (None unsets a variable); `window_manager` runs openbox in the X server first;
    `screen` is the X server's screen size."""

    def __init__(self, binary, wait_title=True, args=(), window_manager=False, scale=1, env=None,
                 screen=(1600, 1000)):
        self.binary = binary
        self.wait_title = wait_title
        self.args = list(args)
        self.env_changes = dict(env or {})
        self.window_manager = window_manager
        self.scale = scale  # canvas pixels to window pixels, for wait_title_screen
        self.screen = screen
        self.xvfb = None
        self.wm = None
        self.proc = None

    def __enter__(self):
        self.xvfb, self.display = start_xvfb(self.screen)
        try:
            self.env = dict(os.environ, DISPLAY=self.display)
            if self.window_manager:
                self.start_window_manager()
            self.started = time.monotonic()
            env = changed_env(self.env, self.env_changes)
            # A session of its own, so that a test can tell whether anything of it is left running.
            self.proc = subprocess.Popen([self.binary, *self.args], env=env, stderr=subprocess.PIPE,
                                         start_new_session=True)
            if self.wait_title:
                self.wait_title_screen()
        except BaseException:
            self.__exit__()  # a start that fails leaves no X server or program behind
            raise
        return self

    def start_window_manager(self):
        """openbox, and a wait until it has taken over the screen and frames a window. It
        announces itself before it handles windows, and a window mapped in between is never
        mapped at all (SDL then waits for ever): a probe window is mapped again until openbox
        frames it."""
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        from Xlib import X, display
        d = display.Display(self.display)
        root = d.screen().root
        check_atom = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.monotonic() + 20

        def wait(ready):
            while not ready():
                if time.monotonic() > deadline or self.wm.poll() is not None:
                    raise AssertionError("openbox did not start")
                time.sleep(0.05)
        wait(lambda: root.get_full_property(check_atom, 0) is not None)
        probe = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)

        def framed():
            if probe.query_tree().parent.id != root.id:
                return True
            probe.unmap()
            probe.map()
            d.sync()
            time.sleep(0.15)
            return probe.query_tree().parent.id != root.id
        wait(framed)
        probe.destroy()
        d.close()

    def origin(self):
        """Where the window's inner area, and so canvas pixel (0,0), is on the screen."""
        from Xlib import display
        d = display.Display(self.display)
        try:
            for wid in self.window_ids():
                win = d.create_resource_object("window", wid)
                if win.get_attributes().map_state == 2:  # IsViewable
                    pos = win.translate_coords(d.screen().root, 0, 0)
                    return -pos.x, -pos.y
        finally:
            d.close()
        return 0, 0

    def inner_size(self):
        from Xlib import display
        d = display.Display(self.display)
        try:
            for wid in self.window_ids():
                win = d.create_resource_object("window", wid)
                if win.get_attributes().map_state == 2:
                    g = win.get_geometry()
                    return g.width, g.height
        finally:
            d.close()
        return 0, 0

    def place(self, x, y):
        """The screen pixel showing canvas pixel (x,y) now (see picture()): the top-left
        one of its block at a whole-number scale, the one covering its centre below 1x."""
        ox, oy = self.origin()
        px, py, pw, ph = picture(*self.inner_size())
        if pw >= 640:
            k = pw // 640
            return ox + px + x * k, oy + py + y * k
        return ox + px + (2 * x + 1) * pw // 1280, oy + py + (2 * y + 1) * ph // 864

    def wait_title_screen(self, what="the title screen"):
        """Waits until the title menu shows: the first box's corner and its label."""
        k = self.scale

        def shown(s):
            ox, oy = self.origin() if self.window_manager else (0, 0)
            return (s.pixel(ox + 70 * k, oy + 174 * k) == (255, 255, 255)
                    and s.pixel(ox + 100 * k, oy + 200 * k) != (0, 0, 0))
        return self.wait_for(shown, what=what)

    def close_and_expect_exit(self):
        """Closes the window as a window manager would; the program must end with status 0."""
        self.close_window()
        rc = self.wait_exit()
        if rc != 0:
            raise AssertionError("closing the window ended the program with status %s" % rc)

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.wm:
            self.wm.kill()
            self.wm.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        return False

    def wait_for(self, predicate, timeout=20.0, what="the screen"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise AssertionError("tessaro ended (%s) while waiting for %s: %s"
                                     % (self.proc.returncode, what, self.proc.stderr.read().decode()))
            shot = self.shot()
            if predicate(shot):
                return shot
            time.sleep(0.05)
        self.screenshot(os.path.join(output_dir(), "timeout.png"))
        raise AssertionError("timed out waiting for " + what)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def key(self, name):
        self.xdotool("key", name)

    def settle(self, seconds=0.3):
        time.sleep(seconds)

    def shot(self):
        # xwd walks the window tree, so a window that goes while it walks (a window manager
        # making its frames) fails the capture with BadWindow; the next one is whole.
        for attempt in range(5):
            run = subprocess.run(["xwd", "-root", "-silent"], env=self.env,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            if run.returncode == 0:
                return Screenshot(run.stdout)
            time.sleep(0.05)
        raise AssertionError("xwd could not capture the screen: %s" % run.stderr.decode().strip())

    def pixel(self, x, y):
        return self.shot().pixel(x, y)

    def screenshot(self, path):
        self.shot().save_png(path)

    def window_ids(self):
        out = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid)], env=self.env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
        return [int(w) for w in out]

    def close_window(self):
        """What a window manager's close button does: WM_DELETE_WINDOW to the window."""
        from Xlib import X, display, protocol
        d = display.Display(self.display)
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        for wid in self.window_ids():
            win = d.create_resource_object("window", wid)
            ev = protocol.event.ClientMessage(window=win, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            win.send_event(ev, event_mask=X.NoEventMask)
        d.sync()
        d.close()

    def window_title(self):
        """The titles of the program's windows, as UTF-8 (_NET_WM_NAME), which a window
        manager shows, or WM_NAME where that is missing."""
        from Xlib import display
        d = display.Display(self.display)
        net_name, utf8 = d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING")
        names = []
        for w in self.window_ids():
            win = d.create_resource_object("window", w)
            prop = win.get_full_property(net_name, utf8)
            value = prop.value if prop else win.get_wm_name()
            if isinstance(value, str):  # python-xlib hands the bytes over as latin-1 text
                value = value.encode("latin-1", errors="replace")
            names.append(value.decode("utf-8", errors="replace") if value else "")
        d.close()
        return [n for n in names if n]

    def wait_exit(self, timeout=5.0):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("tessaro did not end")

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.proc.pid) as f:
            parts = f.read().rsplit(")", 1)[1].split()
        ticks = os.sysconf("SC_CLK_TCK")
        return (int(parts[11]) + int(parts[12])) / ticks


def picture(w, h):
    """Where the canvas shows in a window's inner area of w x h: (x, y, width, height). At
    the largest whole-number scale that fits, centred; in a window smaller than the canvas,
    the limiting side fills it and the other keeps the canvas's shape."""
    if w >= 640 and h >= 432:
        k = min(w // 640, h // 432)
        pw, ph = 640 * k, 432 * k
    elif w * 432 <= h * 640:
        pw, ph = w, w * 432 // 640
    else:
        pw, ph = h * 640 // 432, h
    return (w - pw) // 2, (h - ph) // 2, pw, ph


def box_filtered(shot, pw, ph, area):
    """What a picture pw x ph, smaller than the canvas, shows in `area` (x0, y0, x1, y1 of
    the picture's own pixels) when the canvas is `shot` at 1x (a function of canvas x, y
    giving (r, g, b)): each pixel the average of the canvas it covers, in whole numbers as
    the program computes it."""
    def taps(canvas, picture, d):
        lo, hi = d * canvas, (d + 1) * canvas
        return [(s, min(hi, (s + 1) * picture) - max(lo, s * picture)) for s in range(lo // picture, (hi - 1) // picture + 1)]
    total = 640 * 432
    out = {}
    x0, y0, x1, y1 = area
    columns = {dx: taps(640, pw, dx) for dx in range(x0, x1)}
    for dy in range(y0, y1):
        rows = taps(432, ph, dy)
        for dx in range(x0, x1):
            acc = [0, 0, 0]
            for t, wy in rows:
                for s, wx in columns[dx]:
                    p, w = shot(s, t), wx * wy
                    acc[0] += w * p[0]
                    acc[1] += w * p[1]
                    acc[2] += w * p[2]
            out[dx, dy] = tuple((a + total // 2) // total for a in acc)
    return out


def check(cond, message):
    if not cond:
        raise AssertionError(message)


def main(test):
    """Runs test(binary) and reports the way ctest reads it."""
    binary = sys.argv[1]
    try:
        test(binary)
    except AssertionError as e:
        print("FAIL:", e)
        sys.exit(1)
    print("ok")
