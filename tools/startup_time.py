"""Start-up time of the real binary: from launching it to the first presented title screen,
read off the X server's root window by polling one pixel of the menu (Xlib, about 1 ms per
look). Usage: /usr/bin/python3 tools/startup_time.py build/tessaro [runs]"""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import Tessaro  # noqa: E402
from Xlib import X, display  # noqa: E402


def one_run(binary):
    with Tessaro(binary, wait_title=False) as t:
        t.proc.kill()
        t.proc.wait()
        d = display.Display(t.display)
        root = d.screen().root
        start = time.monotonic()
        t.proc = subprocess.Popen([binary], env=t.env)
        while True:
            img = root.get_image(72, 200, 1, 1, X.ZPixmap, 0xFFFFFFFF)
            if img.data[:3] == b"\x80\x80\x80":  # the grey fill of the first menu box
                elapsed = time.monotonic() - start
                break
            if time.monotonic() - start > 10:
                raise SystemExit("no title screen within 10 s")
        d.close()
        return elapsed


binary = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
times = sorted(one_run(binary) * 1000 for _ in range(runs))
print("start-up to the first title screen: median %.1f ms, best %.1f ms, worst %.1f ms over %d runs"
      % (statistics.median(times), times[0], times[-1], runs))
