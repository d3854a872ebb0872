#!/usr/bin/env python3
"""The characters the program can show, for the page's glyph atlas, and the check that an
atlas holds them.

  tools/atlas_chars.py chars OUT        writes what the atlas renders, one line per face
                                        and scale: "FACE SX SY CHARACTERS" (0 Gothic,
                                        1 Mincho; UTF-8), the characters being every one
                                        that a catalogue (po/*.po, po/tessaro.pot) or a
                                        string or character literal of the code holds, and
                                        printable ASCII; numbers alone at their scales
  tools/atlas_chars.py check ATLAS [PO...]
                                        fails, naming them, on characters of the catalogues
                                        (po/*.po, or the PO files given) and of the code
                                        that ATLAS lacks in a face and scale it renders all
                                        characters at
"""
import glob
import os
import re
import struct
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_FOLDERS = ["screen", "shell", "games", "app"]
# Where every character is drawn: the text layer (Gothic, 1 x 1) and scaled text (Mincho)
# at the scales the code draws texts at. Numbers alone are drawn larger.
ALL_TEXT = [(0, 1, 1), (1, 1, 1), (1, 1, 2), (1, 2, 1), (1, 2, 2)]
NUMBERS = [(1, 3, 2), (1, 4, 2)]
NUMBER_CHARS = " -0123456789"


def po_texts(paths):
    """Every msgid, msgid_plural, msgctxt and msgstr of the files, unescaped."""
    texts = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#"):
                    continue
                for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', line):
                    texts.append(m.group(1).encode("latin-1", "backslashreplace").decode("unicode_escape")
                                 if "\\" in m.group(1) else m.group(1))
    return texts


def code_texts():
    texts = []
    for folder in SOURCE_FOLDERS:
        for path in sorted(glob.glob(os.path.join(TOP, folder, "**", "*.[ch]*"), recursive=True)):
            with open(path, encoding="utf-8") as f:
                code = re.sub(r"//[^\n]*", "", f.read())
            texts += [m.group(1) for m in re.finditer(r'"((?:[^"\\\n]|\\.)*)"', code)]
            texts += [m.group(1) for m in re.finditer(r"U'([^'\\])'", code)]
    return texts


def catalogues():
    return sorted(glob.glob(os.path.join(TOP, "po", "*.po"))) + [os.path.join(TOP, "po", "tessaro.pot")]


def shown(texts):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for t in texts:
        chars |= {c for c in t if ord(c) >= 0x20 and c not in "\x7f"}
    return chars


def read_atlas(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"TSA1":
        sys.exit("atlas_chars: %s is not a glyph atlas" % path)
    (count,) = struct.unpack_from("<I", data, 4)
    keys = set()
    for i in range(count):
        ch, face, sx, sy, _, _ = struct.unpack_from("<IBBBBI", data, 8 + 12 * i)
        keys.add((face, sx, sy, chr(ch)))
    return keys


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "chars":
        chars = "".join(sorted(shown(po_texts(catalogues()) + code_texts())))
        with open(sys.argv[2], "w", encoding="utf-8") as f:
            for face, sx, sy in ALL_TEXT:
                f.write("%d %d %d %s\n" % (face, sx, sy, chars))
            for face, sx, sy in NUMBERS:
                f.write("%d %d %d %s\n" % (face, sx, sy, NUMBER_CHARS))
        return 0
    if len(sys.argv) >= 3 and sys.argv[1] == "check":
        keys = read_atlas(sys.argv[2])
        pos = sys.argv[3:] or catalogues()
        chars = shown(po_texts(pos) + code_texts())
        missing = []
        for face, sx, sy in ALL_TEXT:
            lack = sorted(c for c in chars if (face, sx, sy, c) not in keys)
            if lack:
                missing.append("%s %dx%d: %s" % ("Gothic" if face == 0 else "Mincho", sx, sy, "".join(lack)))
        for face, sx, sy in NUMBERS:
            lack = sorted(c for c in NUMBER_CHARS if (face, sx, sy, c) not in keys)
            if lack:
                missing.append("Mincho %dx%d: %s" % (sx, sy, "".join(lack)))
        if missing:
            print("atlas_chars: the atlas lacks characters the program can show:\n  " + "\n  ".join(missing))
            return 1
        print("atlas_chars: the atlas holds all %d characters the catalogues and the code can show" % len(chars))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
