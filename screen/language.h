#pragma once
// The language texts are shown in. The Japanese texts are the program's own and the keys
// of the message catalogue (GNU gettext, domain "tessaro"); English comes from the
// catalogue. Japanese never goes through a lookup, so it is shown exactly as written.
//
// Marking, for xgettext (tools/catalogue.py lists the keywords):
//   tr("パス")               a text shown where it stands
//   trc("box", "パス")       the same, with a context where one Japanese text needs two
//                            English ones
//   N_("パス")               a text in a table, translated with tr() where it is shown
// A text with numbers or names in it is one message with numbered places, {1} to {9},
// filled by message() (services.h), so that English can put them in its own order.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

enum class Language { Japanese, English };

// Marks a table's text for the catalogue; it is translated where it is shown.
constexpr const char* N_(const char* japanese) { return japanese; }

// The text in the language in use.
const char* tr(const char* japanese);
std::string_view tr(std::string_view japanese);
const char* trc(const char* context, const char* japanese);

Language currentLanguage();

// "ja" or "en", as --lang takes them.
std::optional<Language> parseLanguage(std::string_view code);

// The language the environment asks for, read through `get` (getenv by default): the
// first of LANGUAGE's list that is Japanese or English, unless the locale is C or POSIX;
// otherwise the first of LC_ALL, LC_MESSAGES and LANG that is set. English for an "en"
// locale, Japanese for anything else (C, POSIX, C.UTF-8 and languages without a
// catalogue). The locale need not exist on the machine.
Language languageFromEnvironment(const std::function<const char*(const char*)>& get = {});

// Shows texts in `language` from now on. English reads the catalogue under `localeDir`
// (<localeDir>/en/LC_MESSAGES/tessaro.mo); without a usable one the texts stay Japanese
// and this returns false.
bool useLanguage(Language language, const std::string& localeDir);

// The folder of catalogues for a program at `executable`: "locale" beside it (the build
// folder), else ../share/locale (installed), else `installedDir`; "" when none holds one.
std::string findLocaleDir(const std::string& executable, const std::string& installedDir);

}  // namespace tessaro
