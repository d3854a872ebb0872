#!/usr/bin/env python3
"""The .deb that `cpack -G DEB` makes and what `cmake --install` puts under a prefix: the
files, the package's fields and dates, the desktop entry and metainfo through Debian's
validators, and the package through lintian and hardening-check.

Usage: test_packaging.py SOURCE_DIR BUILD_DIR VERSION [unittest options]
"""
import gzip
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tarfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE, BUILD, VERSION = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
WORK = BUILD / "test-output" / "packaging"
APPLICATIONS = "usr/share/applications"
METAINFO = "usr/share/metainfo"
SCREENSHOTS = "usr/share/tessaro/screenshots"
GAMES = "usr/games"  # where Debian's policy puts a game's binary; bin/ under other prefixes
# The package is dated by the sources, not by the build, unless the packager says otherwise.
ENV = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}

# What the package must hold, beyond whatever else the install rules add.
REQUIRED = {
    f"{GAMES}/tessaro",
    f"{APPLICATIONS}/tessaro.desktop",
    f"{METAINFO}/org.tessaro.tessaro.metainfo.xml",
    f"{SCREENSHOTS}/title.png",
    "usr/share/man/man6/tessaro.6.gz",
    "usr/share/doc/tessaro/copyright",
    "usr/share/doc/tessaro/changelog.gz",
    "usr/share/icons/hicolor/scalable/apps/tessaro.svg",
} | {f"usr/share/icons/hicolor/{n}x{n}/apps/tessaro.png" for n in (16, 24, 32, 48, 64, 128, 256)} | {
    # every catalogue the build compiled, under its language's code
    f"usr/share/locale/{p.parent.parent.name}/LC_MESSAGES/tessaro.mo" for p in (BUILD / "locale").glob("*/LC_MESSAGES/tessaro.mo")}


def run(*cmd, cwd=None, check=True):
    p = subprocess.run([str(c) for c in cmd], cwd=cwd, capture_output=True, text=True, env=ENV)
    if check and p.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, cmd))} exited {p.returncode}:\n{p.stdout}{p.stderr}")
    return p


def files_under(root):
    return {str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir()}


def build_deb(out):
    """cpack's .deb of the build folder, made in `out`, and the architecture's name. It is
    made with a group-writable umask, which must change nothing in it."""
    shutil.rmtree(out, ignore_errors=True)
    old = os.umask(0o002)
    try:
        run("cpack", "-G", "DEB", "--config", BUILD / "CPackConfig.cmake", "-B", out)
    finally:
        os.umask(old)
    arch = run("dpkg", "--print-architecture").stdout.strip()
    deb = out / f"tessaro_{VERSION}_{arch}.deb"
    if not deb.exists():
        raise AssertionError(f"no {deb.name}; cpack made {sorted(p.name for p in out.glob('*.deb'))}")
    return deb, arch


def ar_members(deb):
    """(name, mtime, mode, data) of each member of the ar archive a .deb is."""
    raw = deb.read_bytes()
    assert raw.startswith(b"!<arch>\n"), deb
    members, at = [], 8
    while at < len(raw):
        header = raw[at:at + 60]
        size = int(header[48:58])
        members.append((header[:16].decode().strip().rstrip("/"), int(header[16:28]), header[40:48].decode().strip(),
                        raw[at + 60:at + 60 + size]))
        at += 60 + size + size % 2
    return members


def gzip_member(raw, what):
    """The text of a gzip file Debian ships, which carries no file name or time stamp."""
    flags, mtime = raw[3], struct.unpack("<I", raw[4:8])[0]
    assert (flags & 0x08, mtime) == (0, 0), f"{what} is compressed with a file name or time stamp"
    return gzip.decompress(raw).decode()


def source_date():
    """When the sources were last changed: the last commit, else the changelog's newest entry."""
    top = subprocess.run(["git", "-C", SOURCE, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
    if top.returncode == 0 and Path(top.stdout.strip()) == SOURCE:
        return int(run("git", "-C", SOURCE, "log", "-1", "--format=%ct").stdout)
    return int(run("dpkg-parsechangelog", "-l", SOURCE / "packaging/changelog", "-S", "Timestamp").stdout)


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.deb, cls.arch = build_deb(WORK / "deb")
        # "-rwxr-xr-x root/root 232376 2026-12-18 19:53 ./usr/bin/tessaro"
        cls.entries = {}
        for line in run("dpkg-deb", "--contents", cls.deb).stdout.splitlines():
            mode, owner, _size, _day, _time, path = line.split(None, 5)
            if path.removeprefix("./").rstrip("/"):
                cls.entries[path.removeprefix("./").rstrip("/")] = (mode, owner)
        cls.root = WORK / "root"
        shutil.rmtree(cls.root, ignore_errors=True)
        run("dpkg-deb", "-x", cls.deb, cls.root)

    def field(self, name):
        return run("dpkg-deb", "--field", self.deb, name).stdout.strip()

    def test_control_fields(self):
        for name, want in [("Package", "tessaro"), ("Version", VERSION), ("Architecture", self.arch),
                           ("Section", "games")]:
            self.assertEqual(self.field(name), want, name)
        depends = {d.split()[0] for d in self.field("Depends").split(", ")}
        # The fonts are found at run time through fontconfig; the libraries came from
        # dpkg-shlibdeps reading the binary.
        for package in ["fonts-ipafont-gothic", "fonts-ipafont-mincho", "libsdl2-2.0-0", "libfreetype6",
                        "libfontconfig1", "libc6"]:
            self.assertIn(package, depends)

    def test_files_owners_and_modes(self):
        files = {p for p, (mode, _) in self.entries.items() if not mode.startswith("d")}
        self.assertLessEqual(REQUIRED, files)
        for path, (mode, owner) in self.entries.items():
            self.assertTrue(path == "usr" or path.startswith("usr/"), path)
            self.assertEqual(owner, "root/root", path)
            want = "-rwxr-xr-x" if path.startswith(f"{GAMES}/") or mode.startswith("d") else "-rw-r--r--"
            self.assertEqual(mode[1:], want[1:], path)

    def test_install_with_a_prefix_puts_the_same_files(self):
        prefix = WORK / "prefix"
        shutil.rmtree(prefix, ignore_errors=True)
        run("cmake", "--install", BUILD, "--prefix", prefix)
        # The same files, but the binary in bin/, which is on the user's PATH under ~/.local.
        packaged = {re.sub("^games/", "bin/", p.removeprefix("usr/"))
                    for p, (mode, _) in self.entries.items() if not mode.startswith("d")}
        self.assertEqual(files_under(prefix), packaged)
        self.assertTrue(os.access(prefix / "bin/tessaro", os.X_OK))

    def test_dated_by_the_sources(self):
        # Two builds of the same commit give the same bytes only if nothing is dated by the build.
        when = source_date()
        members = ar_members(self.deb)
        self.assertEqual([name for name, _, _, _ in members], ["debian-binary", "control.tar.gz", "data.tar.gz"])
        for name, mtime, mode, data in members:
            self.assertEqual((mtime, mode), (when, "100644"), name)
            if name.endswith(".tar.gz"):
                with tarfile.open(fileobj=io.BytesIO(data)) as tar:
                    late = [(m.name, m.mtime) for m in tar.getmembers() if m.mtime != when]
                self.assertEqual(late, [], f"{name}: entries not dated {when}")

    def test_desktop_entry_validates(self):
        p = run("desktop-file-validate", self.root / APPLICATIONS / "tessaro.desktop", check=False)
        complaints = [l for l in (p.stdout + p.stderr).splitlines() if "hint:" not in l]
        self.assertEqual((p.returncode, complaints), (0, []))

    def test_metainfo_validates_and_names_what_ships(self):
        path = self.root / METAINFO / "org.tessaro.tessaro.metainfo.xml"
        p = run("appstreamcli", "validate", "--no-net", path, check=False)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        component = ET.parse(path).getroot()
        self.assertEqual(component.findtext("id") + ".metainfo.xml", path.name)
        self.assertTrue((self.root / APPLICATIONS / component.findtext("launchable")).is_file())
        self.assertTrue((self.root / GAMES / component.findtext("provides/binary")).is_file())
        self.assertEqual(component.find("releases/release").get("version"), VERSION,
                         "the newest release in the metainfo is the project's version")
        # The screenshot is published under the name of the picture the package ships.
        image = component.find("screenshots/screenshot/image")
        shipped = self.root / SCREENSHOTS / image.text.rsplit("/", 1)[-1]
        header = shipped.read_bytes()[:24]
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", header[16:24]), (int(image.get("width")), int(image.get("height"))))
        self.assertEqual((image.get("width"), image.get("height")), ("640", "432"))

    def test_man_page_renders_without_warnings(self):
        source = gzip_member((self.root / "usr/share/man/man6/tessaro.6.gz").read_bytes(), "the man page")
        p = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z"], input=source, capture_output=True, text=True)
        self.assertEqual((p.returncode, p.stderr), (0, ""))
        self.assertIn(f'"tessaro {VERSION}"', source.splitlines()[0])

    def test_changelog_is_the_repositorys_for_this_version(self):
        text = gzip_member((self.root / "usr/share/doc/tessaro/changelog.gz").read_bytes(), "the changelog")
        self.assertEqual(text, (SOURCE / "packaging/changelog").read_text())
        self.assertTrue(text.startswith(f"tessaro ({VERSION}) "), text.splitlines()[0])

    def test_copyright_carries_the_license(self):
        copyright = (self.root / "usr/share/doc/tessaro/copyright").read_text()
        self.assertTrue(copyright.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        license_lines = (SOURCE / "LICENSE").read_text().splitlines()
        holder = next(l for l in license_lines if l.startswith("Copyright (c) ")).removeprefix("Copyright (c) ")
        self.assertIn(f"\nCopyright: {holder}\n", copyright)
        body = license_lines[license_lines.index(next(l for l in license_lines if l.startswith("Permission"))):]
        self.assertIn("\n".join(" " + l if l else " ." for l in body), copyright)


def hardening(binary):
    """hardening-check's verdict on each feature of a binary: {"Stack protected": "yes", ...}."""
    p = run("hardening-check", binary, check=False)
    return dict(l.strip().split(": ", 1) for l in p.stdout.splitlines()[1:] if ": " in l)


def disassembly(binary):
    """(address, mnemonic, operands) of every instruction, in Intel's syntax."""
    out = run("objdump", "-d", "--no-show-raw-insn", "-M", "intel", binary).stdout
    return [(int(m[1], 16), m[2], m[3]) for m in re.finditer(r"^ +([0-9a-f]+):\t(\S+) *(.*)$", out, re.M)]


def pointed_at_code(binary):
    """The addresses in .text that the binary's data points at once loaded (vtables,
    tables of functions): the targets of indirect calls."""
    fields = next(l.split() for l in run("readelf", "-SW", binary).stdout.splitlines() if " .text " in l)
    at = fields.index(".text")
    start, size = int(fields[at + 2], 16), int(fields[at + 4], 16)
    relocations = [l.split() for l in run("readelf", "-rW", binary).stdout.splitlines() if "R_X86_64_RELATIVE" in l]
    return {int(r[3], 16) for r in relocations if start <= int(r[3], 16) < start + size}


def unprobed_stack(instructions):
    """Stack allocations that could jump over the guard page: more than a page at once, a
    page without touching it, or a size known only at run time (whose probe loop
    hardening-check would have found)."""
    found = []
    for i, (_, op, args) in enumerate(instructions):
        m = re.fullmatch(r"rsp,(0x[0-9a-f]+|[a-z][a-z0-9]*)", args)
        if op not in ("sub", "add") or not m:
            continue
        if not m[1].startswith("0x"):
            if op == "sub":
                found.append(f"{op} {args}")
            continue
        size = int(m[1], 16)
        if size >= 1 << 63:  # a negative number: adding it allocates, subtracting frees
            size = (1 << 64) - size if op == "add" else 0
        elif op == "add":
            size = 0
        touched = i + 1 < len(instructions) and re.fullmatch(
            r"(or|mov) QWORD PTR \[rsp\],0x0", " ".join(instructions[i + 1][1:]))
        if size > 0x1000 or (size == 0x1000 and not touched):
            found.append(f"{op} {args}")
    return found


class Lintian(unittest.TestCase):
    """Debian's own checkers on the package, as a packager runs them (the binary is checked
    by lintian's hardening tags and by devscripts' hardening-check), against what the
    compiler and the C library can give at all (tessaro_hardening_probe, built with every
    hardening flag the compiler takes)."""

    @classmethod
    def setUpClass(cls):
        cls.deb, cls.arch = build_deb(WORK / "lintian")
        cls.root = WORK / "lintian" / "root"
        shutil.rmtree(cls.root, ignore_errors=True)
        run("dpkg-deb", "-x", cls.deb, cls.root)
        cls.binary = cls.root / GAMES / "tessaro"
        cls.probe = hardening(os.environ["TESSARO_HARDENING_PROBE"]) if shutil.which("hardening-check") else {}

    def test_lintian_reports_no_error_warning_or_info(self):
        p = run("lintian", "-EvIL", "+pedantic", self.deb, check=False)
        tags = [l for l in p.stdout.splitlines() if re.match(r"[EWIPX]: ", l)]
        # Clang 14 with bookworm's glibc fortifies no call the program makes (glibc's
        # printf family is fortified for GCC only): the probe shows it.
        if not self.probe.get("Fortify Source functions", "").startswith("yes"):
            tags = [t for t in tags if not re.match(r"I: tessaro: hardening-no-fortify-functions \[", t)]
        self.assertEqual([t for t in tags if t[0] in "EWI"], [], p.stdout)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)

    def test_binary_has_every_hardening_feature_the_toolchain_gives(self):
        if not shutil.which("hardening-check"):
            self.skipTest("hardening-check not found (Debian package devscripts)")
        found = hardening(self.binary)
        self.assertEqual(set(found), set(self.probe), "hardening-check's features")
        short = {}
        for feature, verdict in found.items():
            if verdict.startswith("yes"):
                continue
            if feature == "Stack clash protection":
                # hardening-check knows only the probe loop of a run-time size; the
                # program's large frames are probed a page at a time instead.
                unprobed = unprobed_stack(disassembly(self.binary))
                if unprobed:
                    short[feature] = f"{verdict}; allocations past the guard page: {unprobed[:5]}"
            elif self.probe[feature].startswith("yes"):
                short[feature] = verdict
        self.assertEqual(short, {}, "features the toolchain gives and the package lacks")
        if not found["Control flow integrity"].startswith("yes") and self.arch == "amd64":
            # The marks the C library's start files lack decide; the code is still built
            # for indirect-branch tracking: what is called through a pointer starts with
            # endbr64.
            first = {address: op for address, op, _ in disassembly(self.binary)}
            targets = pointed_at_code(self.binary)
            self.assertTrue(targets)
            self.assertEqual(sorted(hex(t) for t in targets if first.get(t) != "endbr64"), [],
                             "called through a pointer without endbr64: built without -fcf-protection")


class Unbuilt(unittest.TestCase):
    def test_install_from_an_unbuilt_tree_fails_with_one_line(self):
        tree, prefix = WORK / "unbuilt", WORK / "unbuilt-prefix"
        for d in (tree, prefix):
            shutil.rmtree(d, ignore_errors=True)
        run("cmake", "-S", SOURCE, "-B", tree, "-DTESSARO_TESTS=OFF", "-DTESSARO_BENCH=OFF", "-DTESSARO_FUZZ=OFF")
        p = run("cmake", "--install", tree, "--prefix", prefix, check=False)
        self.assertNotEqual(p.returncode, 0)
        ours = [l.strip() for l in p.stderr.splitlines() if "tessaro:" in l]
        self.assertEqual(len(ours), 1, p.stderr)
        self.assertRegex(ours[0], rf"^tessaro: .*/tessaro is missing; build first: cmake --build {re.escape(str(tree))}$")
        self.assertFalse(prefix.exists(), "nothing was installed")


if __name__ == "__main__":
    if sys.argv[4:5] == ["Lintian"] and not shutil.which("lintian"):
        print("packaging.lintian skipped: lintian is not installed (Debian package lintian; scripts/setup.sh installs it)")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
