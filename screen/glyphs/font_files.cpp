/*
 * Picks a font file for each of the two faces by asking fontconfig for a list of families in order
 * of preference. Since fontconfig answers an unknown family with its nearest substitute, findFace
 * accepts a match by the characters it covers, not by its name. locate returns the first family
 * that passes and otherwise throws an error saying what to do.
 */
#include "screen/glyphs/font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include <sys/stat.h>

#include "screen/glyphs/glyphs.h"

namespace tessaro {

namespace {

struct FaceChoice {
    std::array<const char*, 3> families;
    const char* package;
};
constexpr FaceChoice kGothic{{"IPAGothic", "TakaoGothic", "Noto Sans Mono CJK JP"},
                             "fonts-ipafont-gothic"};
constexpr FaceChoice kMincho{{"IPAMincho", "TakaoMincho", "Noto Serif CJK JP"},
                             "fonts-ipafont-mincho"};

bool findFace(const char* family, FontFile& out) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return false;
    // Both substitutions must come before FcFontMatch, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return false;
    bool ok = false;
    FcChar8* file = nullptr;
    FcCharSet* charset = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch) {
        // One missing probe (a kanji, a halfwidth katakana, the ideographic space or the reference
        // mark) rejects the font.
        ok = true;
        for (FcChar32 probe : {U'無', U'ﾜ', U'\u3000', U'※'})
            ok = ok && FcCharSetHasChar(charset, probe);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (ok) out = {reinterpret_cast<const char*>(file), index};
    }
    // file and charset point into match, so the path had to be copied into out before this.
    FcPatternDestroy(match);
    return ok;
}

bool isDirectory(const char* path) {
    struct stat st {};
    // The null test comes first because getenv gives null for an unset variable.
    return path && *path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

FontFile locate(const FaceChoice& choice) {
    FontFile f;
    for (const char* family : choice.families)
        if (findFace(family, f)) return f;
    const std::string face = &choice == &kGothic ? "Gothic" : "Mincho";
    // FONTCONFIG_FILE naming a directory: fontconfig reads only the numbered snippets in
    // it, and so knows no fonts however many are installed.
    if (const char* file = std::getenv("FONTCONFIG_FILE"); isDirectory(file))
        throw FontError("no usable Japanese " + face + " font found: FONTCONFIG_FILE=" + file +
                        " names a directory, not a fontconfig configuration file");
    throw FontError("no Japanese " + face + " font found: install the Debian package " + choice.package);
}

}  // namespace

std::array<FontFile, 2> locateFaces() {
    if (!FcInit()) throw FontError("fontconfig could not start: install the Debian package fontconfig");
    // Braces evaluate left to right, so when both faces are missing the error names the Gothic
    // one.
    return {locate(kGothic), locate(kMincho)};
}

}  // namespace tessaro
