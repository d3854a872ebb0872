#!/usr/bin/env python3
"""The message catalogue: po/tessaro.pot made from the code, po/en.po the English.

  tools/catalogue.py update   remakes po/tessaro.pot from the code and merges it into
                              po/en.po (new texts arrive untranslated, for you to fill in)
  tools/catalogue.py check    fails when po/tessaro.pot is not what the code marks, or when
                              po/en.po leaves a text untranslated or fuzzy, or a translation
                              drops or adds a numbered place {1}-{9}, or renders one Japanese
                              text in two ways with no comment in the code saying why

The Japanese texts are the keys (msgids); see screen/language.h for how code marks them.
"""
import os
import re
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
POT = os.path.join(TOP, "po", "tessaro.pot")
PO = os.path.join(TOP, "po", "en.po")
SOURCE_FOLDERS = ["screen", "shell", "games", "app"]
KEYWORDS = ["tr", "N_", "trc:1c,2"]


def sources():
    found = []
    for folder in SOURCE_FOLDERS:
        for root, dirs, files in os.walk(os.path.join(TOP, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    found.append(os.path.relpath(os.path.join(root, name), TOP))
    return found


def need(tool):
    from shutil import which
    if not which(tool):
        sys.exit("catalogue: %s not found: install the Debian package gettext" % tool)


def make_pot(out):
    need("xgettext")
    cmd = ["xgettext", "--language=C++", "--from-code=UTF-8", "--add-comments=TRANSLATORS:",
           "--add-location=file", "--no-wrap", "--package-name=tessaro",
           "--foreign-user", "-o", out]
    cmd += ["-k"] + ["--keyword=" + k for k in KEYWORDS]  # ours alone, not gettext's own
    subprocess.run(cmd + sources(), cwd=TOP, check=True)
    # Dates change on every run; the file records what the code marks, nothing else.
    with open(out, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r'"POT-Creation-Date: [^"]*\\n"\n', "", text)
    text = text.replace("# SOME DESCRIPTIVE TITLE.\n", "# Tessaro's texts, Japanese as the program shows them.\n")
    text = text.replace('"Content-Type: text/plain; charset=CHARSET\\n"', '"Content-Type: text/plain; charset=UTF-8\\n"')
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def parse_po(path, comments=None):
    """(msgctxt, msgid, msgstr, fuzzy) for every entry but the header; the translators'
    comments ("#." lines) go into `comments`, by (msgctxt, msgid), when it is given."""
    entries, cur, field, fuzzy, said = [], {}, None, False, []

    def flush():
        nonlocal cur, fuzzy, said
        if "msgid" in cur and cur["msgid"] != "":
            entries.append((cur.get("msgctxt"), cur["msgid"], cur.get("msgstr", ""), fuzzy))
            if comments is not None and said:
                comments[(cur.get("msgctxt"), cur["msgid"])] = " ".join(said)
        cur, fuzzy, said = {}, False, []

    def unquote(s):
        return bytes(s.strip()[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#~"):
                continue
            if line.startswith("#,") and "fuzzy" in line:
                if "msgid" in cur:
                    flush()
                fuzzy = True
            elif line.startswith("#") or not line.strip():
                if "msgstr" in cur:
                    flush()
                if line.startswith("#."):
                    said.append(line[2:].strip())
            else:
                m = re.match(r"^(msgctxt|msgid|msgstr)\s+(\".*\")$", line)
                if m:
                    if m.group(1) in ("msgctxt",) or (m.group(1) == "msgid" and "msgstr" in cur):
                        if "msgstr" in cur:
                            flush()
                    field = m.group(1)
                    cur[field] = unquote(m.group(2))
                elif line.startswith('"') and field:
                    cur[field] += unquote(line)
    if "msgid" in cur:
        flush()
    return entries


def places(text):
    return sorted(re.findall(r"\{[1-9]\}", text))


def unexplained_renderings(english, comments):
    """The Japanese texts the catalogue renders in more than one way where a rendering in a
    context of its own has no translators' comment saying why: one Japanese text is one
    English text unless the code says where and why it differs."""
    renderings = {}
    for (ctxt, msgid), msgstr in english.items():
        renderings.setdefault(msgid, {})[ctxt] = msgstr
    found = []
    for msgid, by_context in sorted(renderings.items()):
        if len(set(by_context.values())) < 2:
            continue
        bare = sorted(c for c in by_context if c is not None and (c, msgid) not in comments)
        if bare:
            found.append("%r has %d English renderings; no comment says why in context %s"
                         % (msgid, len(set(by_context.values())), ", ".join(bare)))
    return found


def check():
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "tessaro.pot")
        make_pot(fresh)
        with open(fresh, encoding="utf-8") as a, open(POT, encoding="utf-8") as b:
            if a.read() != b.read():
                problems.append("po/tessaro.pot is not what the code marks: run tools/catalogue.py update")
    comments = {}
    marked = {(c, i) for c, i, _, _ in parse_po(POT, comments)}
    english = {}
    for ctxt, msgid, msgstr, fuzzy in parse_po(PO):
        english[(ctxt, msgid)] = msgstr
        if fuzzy:
            problems.append("fuzzy in po/en.po: %r" % msgid)
        elif (ctxt, msgid) in marked and not msgstr:
            problems.append("untranslated in po/en.po: %r" % msgid)
        elif msgstr and places(msgid) != places(msgstr):
            problems.append("places differ in po/en.po: %r -> %r" % (msgid, msgstr))
    for key in sorted(marked - set(english), key=lambda k: (k[0] or "", k[1])):
        problems.append("missing from po/en.po: %r" % key[1])
    problems += unexplained_renderings({k: v for k, v in english.items() if k in marked}, comments)
    subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, PO], check=False)
    for p in problems:
        print("catalogue: " + p, file=sys.stderr)
    return 1 if problems else 0


def update():
    make_pot(POT)
    need("msgmerge")
    if os.path.exists(PO):
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap", "--no-fuzzy-matching",
                        "--add-location=file", PO, POT], check=True)
    else:
        subprocess.run(["msginit", "--no-translator", "--no-wrap", "--locale=en", "-i", POT, "-o", PO], check=True)
    print("po/tessaro.pot and po/en.po updated")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("update", "check"):
        sys.exit(__doc__)
    sys.exit(update() if sys.argv[1] == "update" else check())
