"""A new language is one file: a copy of the sources with po/zz.po added (started with
tools/catalogue.py new, two texts translated) and nothing else changed is configured; its
build compiles the catalogue, writes its desktop entry line and installs it where the
package puts catalogues; the program finds it by --lang and by the environment, in the
build folder and installed, and shows what zz lacks in English, or in Japanese when the
player's list says so (LANGUAGE=zz:ja). A catalogue named po/zz_ZZ@a.po is taken too, and
po/x.po left out with one line."""
import hashlib
import os
import shutil
import subprocess

from harness import Tessaro, check, main, output_dir

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NO_LOCALE = {"LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None, "LANG": "C.UTF-8"}
QUESTION = (0, 118, 640, 150)    # "どのゲームをしますか ?", translated in zz
HEX_BOX = (70, 174, 311, 223)    # "六 角 大 戦", translated in zz
SQUARE_BOX = (70, 278, 311, 327)  # "四 角 大 戦", not in zz
YELLOW = (255, 255, 0)


def run(*cmd, **kw):
    r = subprocess.run([str(c) for c in cmd], capture_output=True, text=True, **kw)
    check(r.returncode == 0, "%s exited %s:\n%s%s" % (" ".join(map(str, cmd)), r.returncode, r.stdout, r.stderr))
    return r


def tracked_files():
    """The source tree's files as they stand: git's list where there is one."""
    r = subprocess.run(["git", "-C", SOURCE, "ls-files", "-co", "--exclude-standard"], capture_output=True, text=True)
    if r.returncode == 0:
        return [f for f in r.stdout.splitlines() if os.path.isfile(os.path.join(SOURCE, f))]
    found = []
    for root, dirs, files in os.walk(SOURCE):
        dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
        found += [os.path.relpath(os.path.join(root, f), SOURCE) for f in files]
    return found


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def translate(po, texts):
    """Fills the msgstr of each msgid in `texts` (no context) in the catalogue `po`."""
    with open(po, encoding="utf-8") as f:
        body = f.read()
    for msgid, msgstr in texts.items():
        old = '\nmsgid "%s"\nmsgstr ""\n' % msgid
        check(old in body, "%s has no untranslated %r" % (po, msgid))
        body = body.replace(old, '\nmsgid "%s"\nmsgstr "%s"\n' % (msgid, msgstr))
    with open(po, "w", encoding="utf-8") as f:
        f.write(body)


def region(pixels, box):
    x1, y1, x2, y2 = box
    return [pixels[y * 640 + x] for y in range(y1, y2) for x in range(x1, x2)]


def title(binary, name, env=None, args=()):
    with Tessaro(binary, env=dict(NO_LOCALE, **(env or {})), args=args) as t:
        t.settle(0.3)
        shot = t.shot()
        shot.save_png(os.path.join(output_dir(), "e2e_new_language_%s.png" % name))
        return [shot.pixel(x, y) for y in range(432) for x in range(640)]


def new_language(binary):
    work = os.path.join(output_dir(), "new-language")
    shutil.rmtree(work, ignore_errors=True)
    src, build, prefix = (os.path.join(work, d) for d in ("src", "build", "prefix"))
    files = tracked_files()
    for f in files:
        os.makedirs(os.path.dirname(os.path.join(src, f)), exist_ok=True)
        shutil.copy2(os.path.join(SOURCE, f), os.path.join(src, f))

    # The translator's one command, then two texts.
    run("python3", os.path.join(src, "tools", "catalogue.py"), "new", "zz", cwd=src)
    po = os.path.join(src, "po", "zz.po")
    translate(po, {"どのゲームをしますか ?": "Zz zz zz zz?", "六 角 大 戦": "Zz Hex"})
    with open(po, encoding="utf-8") as f:
        body = f.read()
    with open(po, "w", encoding="utf-8") as f:
        f.write(body.replace('msgctxt "desktop entry"\nmsgid "六角大戦"\nmsgstr ""',
                             'msgctxt "desktop entry"\nmsgid "六角大戦"\nmsgstr "Zz hexagons"'))
    changed = [f for f in files if digest(os.path.join(src, f)) != digest(os.path.join(SOURCE, f))]
    check(changed == [], "starting a language changed %s" % changed)
    added = sorted(set(os.path.relpath(os.path.join(r, f), src) for r, _, fs in os.walk(src) for f in fs) - set(files))
    check(added == ["po/zz.po"], "starting a language added %s" % added)
    r = run("python3", os.path.join(src, "tools", "catalogue.py"), "check", cwd=src)
    check("catalogue: zz: 3 of" in r.stdout, "the check does not report zz's three texts: %r" % r.stdout)

    # Its build: configured as anyone's, the catalogue and the entries built, installed.
    run("cmake", "-S", src, "-B", build, "-DCMAKE_BUILD_TYPE=Release", "-DTESSARO_TESTS=OFF", "-DTESSARO_BENCH=OFF",
        "-DTESSARO_FUZZ=OFF")
    run("cmake", "--build", build, "-j2", "--target", "tessaro_catalogues", "tessaro_entry_files")
    mo = os.path.join(build, "locale", "zz", "LC_MESSAGES", "tessaro.mo")
    check(os.path.exists(mo), "the build did not compile po/zz.po to %s" % mo)
    with open(os.path.join(build, "packaging", "tessaro.desktop"), encoding="utf-8") as f:
        entry = f.read().splitlines()
    check("Name[zz]=Zz hexagons" in entry, "the desktop entry has no zz line for Hex War")
    check(sum(line.startswith("Name[zz]=") for line in entry) == 1, "zz lines for texts zz does not translate")
    run("cmake", "--install", build, "--component", "catalogues", "--prefix", prefix)
    installed = os.path.join(prefix, "share", "locale", "zz", "LC_MESSAGES", "tessaro.mo")
    check(os.path.exists(installed) and digest(installed) == digest(mo), "zz is not installed as share/locale/zz")

    # The program beside either folder (a copy: it finds its catalogues by where it is).
    beside_build = os.path.join(build, "tessaro")
    os.makedirs(os.path.join(prefix, "bin"), exist_ok=True)
    beside_prefix = os.path.join(prefix, "bin", "tessaro")
    for copy in (beside_build, beside_prefix):
        shutil.copy2(binary, copy)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    r = subprocess.run([beside_build, "--lang", "qq"], env=env, capture_output=True, text=True, timeout=20)
    check(r.returncode == 2 and ", zz" in r.stderr.splitlines()[0], "the refusal does not list zz: %r" % r.stderr)

    japanese = title(beside_build, "ja")
    english = title(beside_build, "en", {"LANG": "en_US.UTF-8"})
    zz = title(beside_build, "zz", args=["--lang", "zz"])
    for box in (QUESTION, HEX_BOX):
        check(region(zz, box) != region(english, box) and region(zz, box) != region(japanese, box),
              "--lang zz does not show zz's text at %s" % (box,))
    check(region(zz, SQUARE_BOX) == region(english, SQUARE_BOX), "a text zz lacks is not in English")
    check(title(beside_build, "zz_env", {"LANG": "zz_ZZ.UTF-8"}) == zz, "LANG=zz_ZZ.UTF-8 is not --lang zz")
    check(title(beside_prefix, "zz_installed", args=["--lang", "zz"]) == zz, "the installed zz is not the built one")
    zz_ja = title(beside_build, "zz_ja", {"LANG": "en_US.UTF-8", "LANGUAGE": "zz:ja"})
    # (The question: the menu's labels take one scale, which the texts zz lacks decide too.)
    check(region(zz_ja, QUESTION) == region(zz, QUESTION), "LANGUAGE=zz:ja does not show zz first")
    # What zz lacks is the Japanese label, centred in its box as a translation's is: the
    # same strokes as on the Japanese screen, wherever they stand.
    ink = lambda pixels: sorted(p for p in region(pixels, SQUARE_BOX) if p == YELLOW)
    check(region(zz_ja, SQUARE_BOX) != region(english, SQUARE_BOX) and ink(zz_ja) == ink(japanese),
          "LANGUAGE=zz:ja: what zz lacks is not Japanese")


    # Oddly named catalogues: gettext's forms are taken, anything else is left out with a line.
    shutil.copy(po, os.path.join(src, "po", "zz_ZZ@a.po"))
    shutil.copy(po, os.path.join(src, "po", "x.po"))
    r = run("cmake", "-S", src, "-B", build)
    left_out = [line for line in (r.stdout + r.stderr).splitlines() if "left out" in line]
    check(len(left_out) == 1 and "po/x.po" in left_out[0], "configuring says %r about po/x.po" % left_out)
    run("cmake", "--build", build, "-j2", "--target", "tessaro_catalogues")
    codes = sorted(os.listdir(os.path.join(build, "locale")))
    check("zz_ZZ@a" in codes and "x" not in codes, "the build made the catalogues %s" % codes)


main(new_language)
