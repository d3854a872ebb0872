#pragma once
// The language texts are shown in. The Japanese texts are the program's own and the keys
// of the message catalogues (domain "tessaro", one compiled catalogue per language,
// <localeDir>/<code>/LC_MESSAGES/tessaro.mo, read by screen/language/catalogue.h). A language is
// known by its catalogue's code ("en", "fr", "pt_BR"); Japanese, "ja", needs none and never
// goes through a lookup, so it is shown exactly as written.
//
// Marking, for xgettext (tools/catalogue.py lists the keywords):
//   tr("パス")               a text shown where it stands
//   trc("box", "パス")       the same, with a context where one Japanese text needs two
//                            translations
//   N_("パス")               a text in a table, translated with tr() where it is shown
// A text with numbers or names in it is one message with numbered places, {1} to {9},
// filled by message() (services.h), so that a translation can put them in its own order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/language/catalogue.h"

namespace tessaro {

// Marks a table's text for the catalogue; it is translated where it is shown.
constexpr const char* N_(const char* japanese) { return japanese; }

// The text in the language in use: from the first catalogue in use that has it, else the
// Japanese as it stands.
const char* tr(const char* japanese);
std::string_view tr(std::string_view japanese);
const char* trc(const char* context, const char* japanese);

// The code of the language in use, the first catalogue texts come from; "ja" when none is
// in use and every text is the Japanese original.
const std::string& currentLanguage();
bool inJapanese();

// Whether `name` is a language as a locale or LANGUAGE names it: two or three letters,
// then optionally _TERRITORY, .CODESET and @MODIFIER ("fr", "pt_BR", "fr_FR.UTF-8@euro"),
// or the C and POSIX locales; at most kMaxLanguageName characters, never a path.
bool isLanguageName(std::string_view name);
constexpr std::size_t kMaxLanguageName = 64;

// The catalogue codes that may serve `name`, as gettext tries them: "fr_FR.UTF-8@euro"
// gives fr_FR@euro, fr_FR, fr@euro, fr. Japanese, C and POSIX give "ja" alone; a name that
// is not a language gives nothing.
std::vector<std::string> catalogueCandidates(std::string_view name);

// The languages the environment asks for, most wanted first, read through `get` (getenv
// by default), as gettext reads them: LANGUAGE's list unless the locale is C or POSIX,
// otherwise the first of LC_ALL, LC_MESSAGES and LANG that is set; the locale need not
// exist on the machine. Empty for C, POSIX or nothing set.
std::vector<std::string> languagesFromEnvironment(const std::function<const char*(const char*)>& get = {});

// The codes that have a catalogue under `localeDir`, sorted ("ja" is not among them), and
// whether one code has.
std::vector<std::string> catalogueCodes(const std::string& localeDir);
bool hasCatalogue(const std::string& localeDir, const std::string& code);

// Shows texts in the languages of `wanted` (names as languagesFromEnvironment gives them),
// most wanted first, from now on: each text from the first of their catalogues under
// `localeDir` that has it, then from English, then in Japanese. Japanese in the list ends
// it (LANGUAGE=fr:ja: what French lacks stays Japanese). A language whose catalogue is
// missing or damaged is passed over; with none left the texts are Japanese. Returns the
// code in use, "ja" when no catalogue is.
const std::string& useLanguages(const std::vector<std::string>& wanted, const std::string& localeDir);

// Shows texts from `catalogues`, most wanted first, as language `code` (tests, which make
// catalogues in memory); no catalogues, Japanese.
void useCatalogues(std::string code, std::vector<Catalogue> catalogues);

// The folder of catalogues for a program at `executable`: "locale" beside it (the build
// folder), else ../share/locale (installed), else `installedDir`, the first that holds a
// catalogue; "" when none does.
std::string findLocaleDir(const std::string& executable, const std::string& installedDir);

}  // namespace tessaro
