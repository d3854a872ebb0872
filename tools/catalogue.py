#!/usr/bin/env python3
"""The message catalogues: po/tessaro.pot made from the code, po/CODE.po one per language.

  tools/catalogue.py update      remakes po/tessaro.pot from the code and the desktop entry's
                                 and metainfo's templates, and merges it into every po/*.po
                                 (new texts arrive untranslated, for the translators)
  tools/catalogue.py new CODE    starts the catalogue of a language: po/CODE.po with every
                                 text untranslated (CODE as gettext names languages: fr,
                                 pt_BR, sr@latin)
  tools/catalogue.py check       says how complete each catalogue is, and fails when
                                 po/tessaro.pot is not what the code marks, when any
                                 catalogue drops or adds a numbered place {1}-{9}, has a
                                 fault msgfmt --check finds, or uses a character the screens
                                 cannot show as it should; and when a catalogue that
                                 po/COMPLETE declares complete leaves a text untranslated
                                 or fuzzy, or renders one Japanese text in two ways
                                 where the code has no comment saying why

The Japanese texts are the keys (msgids); see screen/language/language.h for how code marks them.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PO_DIR = os.path.join(TOP, "po")
POT = os.path.join(PO_DIR, "tessaro.pot")
COMPLETE = os.path.join(PO_DIR, "COMPLETE")
SOURCE_FOLDERS = ["screen", "shell", "games", "app"]
KEYWORDS = ["tr", "N_", "trc:1c,2"]
# The desktop entry's and metainfo's texts, each template's Japanese lines (see their
# opening comments), under the contexts packaging/translated_entries.h gives them.
ENTRY_TEMPLATES = [
    ("packaging/tessaro.desktop.in", "desktop entry", re.compile(r"^[A-Za-z0-9-]+\[ja\]=(.*)$")),
    ("packaging/tessaro.metainfo.xml.in", "metainfo", re.compile(r'^\s*<([a-z_]+) xml:lang="ja">(.*)</\1>\s*$')),
]
# The names the build takes a catalogue by (po/CMakeLists.txt says the same).
CODE = re.compile(r"^[a-z]{2,3}(_([A-Z]{2}|[0-9]{3}))?(@[a-z0-9]+)?$")
# Quotes and dashes the faces draw full width, two cells apart from the letters around them;
# what to write instead.
WIDE_PUNCTUATION = {
    "\u2018": "'", "\u2019": "'", "\u201a": ",", "\u201b": "'", "\u201c": '"', "\u201d": '"', "\u201e": '"',
    "\u201f": '"', "\u2010": "-", "\u2014": "-", "\u2015": "-", "\u2032": "'", "\u2033": '"', "\u2026": "...",
}


def sources():
    found = []
    for folder in SOURCE_FOLDERS:
        for root, dirs, files in os.walk(os.path.join(TOP, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    found.append(os.path.relpath(os.path.join(root, name), TOP))
    return found


def catalogues():
    """{code: path} of every po/CODE.po the build takes."""
    found = {}
    for path in sorted(glob.glob(os.path.join(PO_DIR, "*.po"))):
        code = os.path.basename(path)[:-3]
        if CODE.match(code) and code != "ja":
            found[code] = path
    return found


def complete_codes():
    with open(COMPLETE, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def need(tool):
    from shutil import which
    if not which(tool):
        sys.exit("catalogue: %s not found: install the Debian package gettext" % tool)


def po_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def entry_texts():
    """The templates' texts as .pot entries."""
    out = []
    for template, context, line_re in ENTRY_TEMPLATES:
        with open(os.path.join(TOP, template), encoding="utf-8") as f:
            for line in f:
                m = line_re.match(line.rstrip("\n"))
                if not m:
                    continue
                text = m.group(m.lastindex)
                if template.endswith(".xml.in"):
                    for entity, c in (("&lt;", "<"), ("&gt;", ">"), ("&quot;", '"'), ("&apos;", "'"), ("&amp;", "&")):
                        text = text.replace(entity, c)
                out.append((template, context, text))
    return out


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
    seen = set()
    for template, context, msgid in entry_texts():
        if (context, msgid) in seen:
            continue
        seen.add((context, msgid))
        comment = ""
        if context == "desktop entry" and ";" in msgid:
            comment = "#. TRANSLATORS: words to find the program by, each one ending with ';'\n"
        text += "\n%s#: %s\nmsgctxt %s\nmsgid %s\nmsgstr \"\"\n" % (comment, template, po_string(context), po_string(msgid))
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
            found.append("%r has %d renderings; no comment says why in context %s"
                         % (msgid, len(set(by_context.values())), ", ".join(bare)))
    return found


def character_problems(msgid, msgstr):
    """What in a translation the screens would not show as the translator meant."""
    found = []
    if unicodedata.normalize("NFC", msgstr) != msgstr:
        found.append("letters with separate accents (write them composed, as é not e and U+0301)")
    for ch in sorted(set(msgstr)):
        if ch in WIDE_PUNCTUATION and ch not in msgid:
            found.append("%s (U+%04X), two cells wide on the screen: write %s" % (ch, ord(ch), WIDE_PUNCTUATION[ch]))
        elif unicodedata.category(ch) == "Cc" and not (ch == "\n" and ch in msgid):
            found.append("a control character (U+%04X)" % ord(ch))  # a line break only where the Japanese has one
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
    found = catalogues()
    complete = complete_codes()
    for code in complete:
        if code not in found:
            problems.append("po/COMPLETE declares %s complete, but there is no po/%s.po" % (code, code))
    for path in glob.glob(os.path.join(PO_DIR, "*.po")):
        if os.path.basename(path)[:-3] not in found:
            print("catalogue: %s left out: a catalogue is named by its language's code (fr, pt_BR, sr@latin)"
                  % os.path.relpath(path, TOP))
    for code, path in found.items():
        name = os.path.relpath(path, TOP)
        translated = fuzzy_count = 0
        texts = {}
        for ctxt, msgid, msgstr, fuzzy in parse_po(path):
            texts[(ctxt, msgid)] = msgstr
            if (ctxt, msgid) not in marked:
                continue
            if fuzzy:
                fuzzy_count += 1
                if code in complete:
                    problems.append("fuzzy in %s: %r" % (name, msgid))
                continue
            if not msgstr:
                if code in complete:
                    problems.append("untranslated in %s: %r" % (name, msgid))
                continue
            translated += 1
            if places(msgid) != places(msgstr):
                problems.append("places differ in %s: %r -> %r" % (name, msgid, msgstr))
            for p in character_problems(msgid, msgstr):
                problems.append("%s in %s: %r -> %r" % (p, name, msgid, msgstr))
        missing = sorted(marked - set(texts), key=lambda k: (k[0] or "", k[1]))
        if code in complete:
            for key in missing:
                problems.append("missing from %s: %r" % (name, key[1]))
        for p in unexplained_renderings({k: v for k, v in texts.items() if k in marked and v}, comments):
            problems.append("%s: %s" % (name, p))
        r = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path], capture_output=True, text=True)
        if r.returncode != 0:
            problems.append("msgfmt --check finds faults in %s:\n%s" % (name, r.stderr.rstrip()))
        state = "declared complete" if code in complete else "partial: what it lacks shows in English"
        print("catalogue: %s: %d of %d texts translated (%d%%), %d fuzzy, %d missing; %s"
              % (code, translated, len(marked), 100 * translated // max(1, len(marked)), fuzzy_count, len(missing),
                 state))
    for p in problems:
        print("catalogue: " + p, file=sys.stderr)
    return 1 if problems else 0


def merge(path):
    need("msgmerge")
    subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap", "--no-fuzzy-matching",
                    "--add-location=file", path, POT], check=True)


def update():
    make_pot(POT)
    for path in catalogues().values():
        merge(path)
    print("po/tessaro.pot updated, and merged into " + ", ".join("po/%s.po" % c for c in catalogues()))
    return 0


def new(code):
    if not CODE.match(code) or code == "ja":
        sys.exit("catalogue: %r is not a language's code as the build takes it: ll or ll_CC, either with "
                 "@variant (fr, pt_BR, sr@latin); ja is the original" % code)
    path = os.path.join(PO_DIR, code + ".po")
    if os.path.exists(path):
        sys.exit("catalogue: po/%s.po is there already; tools/catalogue.py update brings it up to date" % code)
    need("msginit")
    make_pot(POT)
    subprocess.run(["msginit", "--no-translator", "--no-wrap", "--locale=" + code, "-i", POT, "-o", path],
                   check=True, capture_output=True)
    merge(path)  # the same layout as update gives it
    print("po/%s.po started: translate its msgstr lines (po/README.md says how), then build and run "
          "build/tessaro --lang %s" % (code, code))
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "new":
        sys.exit(new(sys.argv[2]))
    if len(sys.argv) != 2 or sys.argv[1] not in ("update", "check"):
        sys.exit(__doc__)
    sys.exit(update() if sys.argv[1] == "update" else check())
