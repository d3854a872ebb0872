"""Start-up time of the real binary against the floor, a bare window opened the same way
(tools/bare_window.cpp): from launching each to its first presented frame, read off the X
server's root window by polling one pixel of the first menu box (Xlib, about 1 ms per look).
The two run in turn in one X server, so that a busy machine slows both alike; only the
ratio of the medians says much.

Usage: /usr/bin/python3 tools/startup_time.py build/tessaro [runs] [--bare PATH]
Without --bare it builds the bare_window target of the binary's CMake build folder."""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import start_xvfb  # noqa: E402
from Xlib import X, display  # noqa: E402

GREY = b"\x80\x80\x80"  # the grey fill of the first menu box, and all of the bare window


def build_folder(binary):
    folder = os.path.dirname(os.path.abspath(binary))
    while not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        parent = os.path.dirname(folder)
        if parent == folder:
            raise SystemExit("no CMake build folder above %s: give the bare window with --bare" % binary)
        folder = parent
    return folder


def bare_window(binary):
    folder = build_folder(binary)
    subprocess.run(["cmake", "--build", folder, "--target", "bare_window"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(folder, "tools", "bare_window")


def one_run(program, env, root):
    def grey():
        return root.get_image(72, 200, 1, 1, X.ZPixmap, 0xFFFFFFFF).data[:3] == GREY
    start = time.monotonic()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not grey():
            if time.monotonic() - start > 10 or proc.poll() is not None:
                raise SystemExit("%s showed no frame within 10 s" % program)
        return (time.monotonic() - start) * 1000
    finally:
        proc.kill()
        proc.wait()
        while grey():  # the window gone before the next one starts
            time.sleep(0.001)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("runs", type=int, nargs="?", default=15)
    parser.add_argument("--bare", help="the bare window program, built beforehand")
    args = parser.parse_args()
    bare = args.bare or bare_window(args.binary)
    xvfb, name = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=name)
        env.pop("XCOMPOSEFILE", None)
        # tessaro skips X's compose table, which it has no use for; a bare window skipping
        # it too shows what tessaro costs beyond the window alone.
        programs = {"bare window": (bare, env), "tessaro": (args.binary, env),
                    "bare, no compose": (bare, dict(env, XCOMPOSEFILE="/dev/null"))}
        d = display.Display(name)
        root = d.screen().root
        times = {label: [] for label in programs}
        for _ in range(args.runs):
            for label, (program, program_env) in programs.items():
                times[label].append(one_run(program, program_env, root))
        d.close()
    finally:
        xvfb.terminate()
        xvfb.wait()
    medians = {label: statistics.median(t) for label, t in times.items()}
    for label, t in times.items():
        print("%-17s median %5.1f ms  (best %.1f, worst %.1f; %d runs)"
              % (label + ":", medians[label], min(t), max(t), args.runs))
    print("ratio: %.2f" % (medians["tessaro"] / medians["bare window"]))
    print("ratio to a bare window that skips the compose table too: %.2f"
          % (medians["tessaro"] / medians["bare, no compose"]))


main()
