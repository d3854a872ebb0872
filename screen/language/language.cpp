/*
 * Chooses the message catalogues to show texts from and looks texts up in them, with the Japanese
 * text itself as key and last resort. Names from the environment or the caller pass through split,
 * are widened by catalogueCandidates into catalogue codes, and useLanguages loads what it finds in
 * order of preference. useCatalogues then replaces the one shared state that tr and trc read.
 * Texts returned from a catalogue point into its buffer, so they must not be kept across a change
 * of language.
 */
#include "screen/language/language.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tessaro {

namespace {

constexpr const char* kDomain = "tessaro";

// The catalogues stand in order of preference, and none at all means Japanese; code is then "ja".
struct InUse {
    std::string code = "ja";
    std::vector<Catalogue> catalogues;
};
InUse& inUse() {
    // Built at the first call, so texts can be looked up even while other static objects are being
    // initialised.
    static InUse state;
    return state;
}

// A name's parts: language[_territory][.codeset][@modifier].
struct NameParts {
    std::string_view language, territory, codeset, modifier;
};

bool allOf(std::string_view s, std::size_t least, std::size_t most, bool (*ok)(char)) {
    return s.size() >= least && s.size() <= most && std::all_of(s.begin(), s.end(), ok);
}
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAlnum(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }
bool isCodesetChar(char c) { return isAlnum(c) || c == '-' || c == '_'; }

// The parts of a language name, or nothing when it is not one. The parts are limited to
// letters and digits (a codeset also to '-'), so no part can name a path.
std::optional<NameParts> split(std::string_view name) {
    if (name.size() > kMaxLanguageName) return std::nullopt;
    NameParts p;
    std::string_view rest = name;
    // The parts are cut off from the right: "de_AT.UTF-8@euro" loses "euro", then "UTF-8", then
    // "AT", leaving "de". The codeset has to go before '_' is looked for, because it may contain
    // one itself.
    if (const std::size_t at = rest.find('@'); at != std::string_view::npos) {
        p.modifier = rest.substr(at + 1);
        rest = rest.substr(0, at);
        if (!allOf(p.modifier, 1, 20, isAlnum)) return std::nullopt;
    }
    if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
        p.codeset = rest.substr(dot + 1);
        rest = rest.substr(0, dot);
        if (!allOf(p.codeset, 1, 20, isCodesetChar)) return std::nullopt;
    }
    if (const std::size_t under = rest.find('_'); under != std::string_view::npos) {
        p.territory = rest.substr(under + 1);
        rest = rest.substr(0, under);
        if (!allOf(p.territory, 2, 3, isAlnum)) return std::nullopt;
    }
    p.language = rest;
    // These two names would fail the length check below. They may carry a codeset but nothing
    // else: "C.UTF-8" is accepted, "C_DE" is not.
    if (p.language == "C" || p.language == "POSIX") return p.territory.empty() && p.modifier.empty() ? std::optional(p) : std::nullopt;
    if (!allOf(p.language, 2, 3, isLetter)) return std::nullopt;
    return p;
}

bool isOriginal(const NameParts& p) { return p.language == "ja" || p.language == "C" || p.language == "POSIX"; }

// A folder name under the locale folder that is a catalogue's code: no codeset.
bool isCatalogueCode(std::string_view code) {
    const auto p = split(code);
    // "en_GB" passes and "en_GB.UTF-8" does not. Japanese is refused too, as its texts need no
    // catalogue.
    return p && p->codeset.empty() && !isOriginal(*p);
}

std::string cataloguePath(const std::string& dir, const std::string& code) {
    return dir + "/" + code + "/LC_MESSAGES/" + kDomain + ".mo";
}

bool readable(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

// Every build has English, so its catalogue answers at once where the folder is ours;
// only a folder without it is read through.
bool holdsCatalogue(const std::string& dir) {
    if (readable(cataloguePath(dir, "en"))) return true;
    std::error_code ec;
    // With the error_code forms, a missing or unreadable folder ends the loop and counts as
    // holding no catalogue, where the plain forms would throw.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string code = it->path().filename().string();
        if (isCatalogueCode(code) && readable(cataloguePath(dir, code))) return true;
    }
    return false;
}

}  // namespace

const char* tr(const char* japanese) {
    if (!japanese || !*japanese) return japanese;
    for (const Catalogue& c : inUse().catalogues)
        if (const char* found = c.find(japanese)) return found;
    return japanese;
}

// A translation becomes a view up to its NUL. When none is found the caller's own view comes back,
// which need not be NUL-terminated.
std::string_view tr(std::string_view japanese) {
    if (japanese.empty()) return japanese;
    for (const Catalogue& c : inUse().catalogues)
        if (const char* found = c.find(japanese)) return found;
    return japanese;
}

const char* trc(const char* context, const char* japanese) {
    // Leaves before a key is built when there is nothing to search. Past this point context must
    // not be null, as a std::string is made from it.
    if (!japanese || !*japanese || inUse().catalogues.empty()) return japanese;
    std::string key = context;
    key += '\004';
    key += japanese;
    // Only the key with its context is tried; a translation stored without one is not used in its
    // place.
    for (const Catalogue& c : inUse().catalogues)
        if (const char* found = c.find(key)) return found;
    return japanese;
}

const std::string& currentLanguage() { return inUse().code; }
bool inJapanese() { return inUse().catalogues.empty(); }

bool isLanguageName(std::string_view name) { return split(name).has_value(); }

// Goes from the most specific code to the plainest and drops the codeset: "de_AT.UTF-8@euro" gives
// de_AT@euro, de_AT, de@euro, de, while "pt_BR" gives pt_BR, pt. A malformed name gives an empty
// list.
std::vector<std::string> catalogueCandidates(std::string_view name) {
    const auto p = split(name);
    if (!p) return {};
    // useLanguages compares against exactly this one-item list to see that Japanese was asked for.
    if (isOriginal(*p)) return {"ja"};
    const std::string language(p->language), territory(p->territory), modifier(p->modifier);
    std::vector<std::string> codes;
    const auto add = [&](bool withTerritory, bool withModifier) {
        if ((withTerritory && territory.empty()) || (withModifier && modifier.empty())) return;
        codes.push_back(language + (withTerritory ? "_" + territory : "") + (withModifier ? "@" + modifier : ""));
    };
    add(true, true);
    add(true, false);
    add(false, true);
    add(false, false);
    return codes;
}

std::vector<std::string> languagesFromEnvironment(const std::function<const char*(const char*)>& get) {
    // The views refer to the memory `get` returned, so a result has to stay valid through the
    // later calls; the list itself holds copies.
    const auto value = [&](const char* name) -> std::string_view {
        const char* v = get ? get(name) : std::getenv(name);
        return v ? v : "";
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    // Only the bare names stop here; under "C.UTF-8" LANGUAGE is still read.
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::vector<std::string> list;
    // As gettext does: under the C locale LANGUAGE is not read.
    for (std::string_view rest = value("LANGUAGE"); !rest.empty();) {
        const std::size_t colon = rest.find(':');
        // Empty items are skipped: "sv::de" gives sv and de. Names are not checked here, since
        // catalogueCandidates turns a malformed one into nothing.
        if (const std::string_view item = rest.substr(0, colon); !item.empty()) list.emplace_back(item);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    if (list.empty()) list.emplace_back(locale);
    return list;
}

bool hasCatalogue(const std::string& localeDir, const std::string& code) {
    // The code is checked before it becomes part of a path, so one containing '/' or ".." never
    // reaches the file system.
    return !localeDir.empty() && isCatalogueCode(code) && readable(cataloguePath(localeDir, code));
}

std::vector<std::string> catalogueCodes(const std::string& localeDir) {
    std::vector<std::string> codes;
    std::error_code ec;
    if (localeDir.empty()) return codes;
    for (std::filesystem::directory_iterator it(localeDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string code = it->path().filename().string();
        if (isCatalogueCode(code) && readable(cataloguePath(localeDir, code))) codes.push_back(std::move(code));
    }
    // A directory is listed in no particular order; sorting makes the result repeatable.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Takes at most one catalogue per wanted name and stops at Japanese: for de_AT, fr, ja, it, the
// last is never tried and English is not added. If nothing loads, the language becomes Japanese,
// even if English was not among the names.
const std::string& useLanguages(const std::vector<std::string>& wanted, const std::string& localeDir) {
    std::vector<std::string> codes;
    std::vector<Catalogue> catalogues;
    bool original = false;  // Japanese asked for: the list ends there, without English
    const auto take = [&](const std::string& code) {
        // A code already loaded counts as not taken, so the caller's loop goes on to the next,
        // plainer candidate.
        if (localeDir.empty() || std::find(codes.begin(), codes.end(), code) != codes.end()) return false;
        auto c = Catalogue::load(cataloguePath(localeDir, code));
        if (!c) return false;
        codes.push_back(code);
        catalogues.push_back(std::move(*c));
        return true;
    };
    for (const std::string& name : wanted) {
        const std::vector<std::string> candidates = catalogueCandidates(name);
        if (candidates == std::vector<std::string>{"ja"}) {
            original = true;
            break;
        }
        for (const std::string& code : candidates)
            if (take(code)) break;
    }
    // English fills the gaps of the languages before it, so it goes last; take refuses it if it is
    // already in the list.
    if (!catalogues.empty() && !original) take("en");
    useCatalogues(codes.empty() ? "ja" : codes.front(), std::move(catalogues));
    return currentLanguage();
}

void useCatalogues(std::string code, std::vector<Catalogue> catalogues) {
    InUse& state = inUse();
    // Forcing "ja" for an empty list keeps currentLanguage and inJapanese in agreement, whatever
    // code was passed.
    state.code = catalogues.empty() ? "ja" : std::move(code);
    state.catalogues = std::move(catalogues);
}

std::string findLocaleDir(const std::string& executable, const std::string& installedDir) {
    const std::size_t slash = executable.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : executable.substr(0, slash);
    // For "/usr/bin/app" this tries /usr/bin/locale, then /usr/bin/../share/locale, then
    // installedDir. The "" returned when none fits makes useLanguages stay with Japanese.
    for (const std::string& candidate : {dir + "/locale", dir + "/../share/locale", installedDir})
        if (!candidate.empty() && holdsCatalogue(candidate)) return candidate;
    return "";
}

}  // namespace tessaro
