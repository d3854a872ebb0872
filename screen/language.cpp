#include "screen/language.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tessaro {

namespace {

constexpr const char* kDomain = "tessaro";
Language inUse = Language::Japanese;

// The language part of a locale or LANGUAGE item: "en_GB.UTF-8" -> "en".
std::string_view languagePart(std::string_view name) {
    return name.substr(0, name.find_first_of("_.@"));
}

std::optional<Language> catalogued(std::string_view name) {
    const std::string_view lang = languagePart(name);
    if (lang == "en") return Language::English;
    if (lang == "ja") return Language::Japanese;
    return std::nullopt;
}

bool readable(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

std::string catalogueIn(const std::string& dir) { return dir + "/en/LC_MESSAGES/" + kDomain + ".mo"; }

// gettext reads LANGUAGE only under a locale other than C, and the user's locale may not
// be generated on this machine: C.UTF-8 always is (glibc 2.35 and later have it built in).
void selectMessagesLocale() {
    for (const char* name : {"C.UTF-8", "C.utf8", ""}) {
        const char* got = std::setlocale(LC_MESSAGES, name);
        if (got && std::strcmp(got, "C") != 0 && std::strcmp(got, "POSIX") != 0) return;
    }
}

}  // namespace

const char* tr(const char* japanese) {
    if (inUse == Language::Japanese || !japanese || !*japanese) return japanese;
    return dgettext(kDomain, japanese);
}

std::string_view tr(std::string_view japanese) {
    if (inUse == Language::Japanese || japanese.empty()) return japanese;
    const std::string key(japanese);
    const char* found = dgettext(kDomain, key.c_str());
    // Not in the catalogue: gettext hands back the key, which dies here.
    return found == key.c_str() ? japanese : std::string_view(found);
}

const char* trc(const char* context, const char* japanese) {
    if (inUse == Language::Japanese || !japanese || !*japanese) return japanese;
    std::string key = context;
    key += '\004';
    key += japanese;
    const char* found = dgettext(kDomain, key.c_str());
    return found == key.c_str() ? japanese : found;
}

Language currentLanguage() { return inUse; }

std::optional<Language> parseLanguage(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

Language languageFromEnvironment(const std::function<const char*(const char*)>& get) {
    const auto value = [&](const char* name) -> std::string_view {
        const char* v = get ? get(name) : std::getenv(name);
        return v ? v : "";
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    // As gettext does: under the C locale LANGUAGE is not read.
    if (!locale.empty() && locale != "C" && locale != "POSIX") {
        std::string_view list = value("LANGUAGE");
        if (!list.empty()) {
            while (!list.empty()) {
                const std::size_t colon = list.find(':');
                if (auto lang = catalogued(list.substr(0, colon))) return *lang;
                list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
            }
            return Language::Japanese;  // none of the languages asked for has a catalogue
        }
    }
    return catalogued(locale).value_or(Language::Japanese);
}

bool useLanguage(Language language, const std::string& localeDir) {
    inUse = Language::Japanese;
    if (language == Language::Japanese) return true;
    if (localeDir.empty() || !readable(catalogueIn(localeDir))) return false;
    selectMessagesLocale();
    setenv("LANGUAGE", "en", 1);
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    // A catalogue gettext could read has a header, the translation of "".
    const char* header = dgettext(kDomain, "");
    if (!header || !*header) return false;
    inUse = Language::English;
    return true;
}

std::string findLocaleDir(const std::string& executable, const std::string& installedDir) {
    const std::size_t slash = executable.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : executable.substr(0, slash);
    for (const std::string& candidate : {dir + "/locale", dir + "/../share/locale", installedDir})
        if (!candidate.empty() && readable(catalogueIn(candidate))) return candidate;
    return "";
}

}  // namespace tessaro
