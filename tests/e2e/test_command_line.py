"""The command line of the built binary: exit status and first line of output for good and
bad arguments. It runs without a display, so an argument that wrongly let the program go on
would end in the display error (status 1) instead of its own answer."""
import os
import subprocess

from harness import check, main

USAGE = "Usage: tessaro [OPTION]..."

# (arguments, exit status, the stream that answers, its first line; None: any line)
CASES = [
    (["--help"], 0, "out", USAGE),
    (["-h"], 0, "out", USAGE),
    (["--version"], 0, "out", "tessaro 2.0"),
    (["--scale", "2", "--help"], 0, "out", USAGE),
    (["--help", "--version"], 0, "out", USAGE),
    (["--"], 1, "err", None),                        # no options: it would open the window
    (["--game", "square", "--scale=3", "--fullscreen", "--"], 1, "err", None),
    (["--game=hegemon"], 1, "err", None),
    (["--game"], 2, "err", "tessaro: option '--game' needs a value"),
    (["--game", "chess"], 2, "err",
     "tessaro: unknown game 'chess' for --game; the games are hex, pentagon, square, triangle, noangle, sales, hegemon"),
    (["--game=Square"], 2, "err", None),
    (["--game="], 2, "err", None),
    (["--scale"], 2, "err", "tessaro: option '--scale' needs a value"),
    (["--scale", "0"], 2, "err", "tessaro: bad value '0' for --scale; give a whole number from 1 to 8"),
    (["--scale", "9"], 2, "err", None),
    (["--scale", "two"], 2, "err", None),
    (["--scale=2x"], 2, "err", None),
    (["--scale", "-1"], 2, "err", None),
    (["--fullscreen=yes"], 2, "err", "tessaro: option '--fullscreen' takes no value"),
    (["--version=1"], 2, "err", None),
    (["--bogus"], 2, "err", "tessaro: unknown option '--bogus'"),
    (["-x"], 2, "err", "tessaro: unknown option '-x'"),
    (["square"], 2, "err", "tessaro: unexpected argument 'square'"),
    (["--", "--help"], 2, "err", "tessaro: unexpected argument '--help'"),
    (["--version", "--bogus"], 2, "err", None),
    (["--lang", "en"], 1, "err", None),
    (["--lang", "en_GB.UTF-8"], 1, "err", None),
    (["--lang", "C"], 1, "err", None),
    (["--lang=ja", "--game", "hex"], 1, "err", None),
    (["--lang", "ja", "--help"], 0, "out", USAGE),
    (["--lang"], 2, "err", "tessaro: option '--lang' needs a value"),
    (["--lang="], 2, "err", "tessaro: bad value '' for --lang; give a language's code, one of {languages}"),
    (["--lang", "zz"], 2, "err", "tessaro: unknown language 'zz' for --lang; the languages are {languages}"),
    (["--lang", "EN"], 2, "err", None),
    # Never a path: the catalogue is looked for by the code under the locale folder alone.
    (["--lang", "../en"], 2, "err", "tessaro: bad value '../en' for --lang; give a language's code, one of {languages}"),
    (["--lang", "en/../en"], 2, "err", None),
    (["--lang", "/tmp"], 2, "err", None),
    (["--lang", "a" * 10000], 2, "err",
     "tessaro: bad value '%s...' (10000 bytes) for --lang; give a language's code, one of {languages}" % ("a" * 40)),
    (["--lang", "\x1b[2J"], 2, "err", "tessaro: bad value '\\x1b[2J' for --lang; give a language's code, one of {languages}"),
    (["--game", "é" * 50], 2, "err", None),
]

# Output that cannot be written is an error, as for the standard tools.
FULL = [(["--help"], "tessaro: write error: No space left on device"),
        (["--version"], "tessaro: write error: No space left on device")]


def languages(binary):
    """ja, then the codes of the catalogues in the build folder beside the binary."""
    locale = os.path.join(os.path.dirname(binary), "locale")
    codes = sorted(c for c in os.listdir(locale) if os.path.exists(os.path.join(locale, c, "LC_MESSAGES", "tessaro.mo")))
    return ", ".join(["ja"] + codes)


def command_lines(binary):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for args, status, stream, first in CASES:
        first = first and first.replace("{languages}", languages(binary))
        r = subprocess.run([binary, *args], env=env, capture_output=True, text=True, timeout=20)
        where = "tessaro %s" % " ".join(args)
        where = where[:200]
        check(r.returncode == status, "%s: status %s, not %s (stderr %r)" % (where, r.returncode, status, r.stderr))
        check(all(len(line) < 300 for line in r.stderr.splitlines()), "%s: a line of stderr is too long" % where)
        out, other = (r.stdout, r.stderr) if stream == "out" else (r.stderr, r.stdout)
        lines = out.splitlines()
        check(lines, "%s: nothing on std%s" % (where, stream))
        check(other == "", "%s: unexpected output on the other stream: %r" % (where, other))
        if first is not None:
            check(lines[0] == first, "%s: first line %r, not %r" % (where, lines[0], first))
        if status == 2:
            check(len(lines) > 2 and lines[1] == USAGE, "%s: the usage does not follow the error" % where)
        if status == 1:
            check(len(lines) == 1 and "display" in lines[0], "%s: %r" % (where, lines))
    for args, line in FULL:
        with open("/dev/full", "w") as full:
            r = subprocess.run([binary, *args], env=env, stdout=full, stderr=subprocess.PIPE, text=True, timeout=20)
        where = "tessaro %s >/dev/full" % " ".join(args)
        check(r.returncode == 1, "%s: status %s, not 1" % (where, r.returncode))
        check(r.stderr.splitlines() == [line], "%s: stderr %r" % (where, r.stderr))


main(command_lines)
