/*
 * Turns a template into the finished desktop entry or metainfo, one line at a time. Template
 * comments are dropped, the metainfo's language list gains a line for each catalogue, and a line
 * with Japanese text is taken apart by toTranslate and looked up in the catalogues by that text.
 * Lines of other kinds are copied unchanged. When English lacks a text the work stops with error
 * set and text unfinished, so callers look at error first.
 */
#include "packaging/translated_entries.h"

#include <algorithm>
#include <optional>

namespace tessaro {

namespace {

std::string xmlEscaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// The ampersand comes last, so that &amp;lt; ends as &lt; and not as <.
std::string xmlUnescaped(std::string s) {
    for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        for (std::size_t at; (at = s.find(entity)) != std::string::npos;) s.replace(at, std::string_view(entity).size(), c);
    return s;
}

// A desktop entry's value on one line.
std::string desktopEscaped(std::string_view s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// The parts of a line to translate: its key or tag, the Japanese, and what comes before.
struct Parts {
    std::string indent, name, text;
};

// Ends the name at the first character of what must follow it: in Name[ja]= the bracket, in a tag
// the blank before xml:lang. Only desktop keys may hold capitals, digits and hyphens, only tags an
// underscore.
bool isNameChar(char c, bool desktop) {
    return (c >= 'a' && c <= 'z') || (desktop && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) ||
           (!desktop && c == '_');
}

// KEY[ja]=TEXT, or <TAG xml:lang="ja">TEXT</TAG> with blanks around it.
std::optional<Parts> toTranslate(std::string_view line, bool desktop) {
    Parts p;
    // A desktop key must start in the first column; with a blank before it the name is empty and
    // the line is copied as it stands.
    const std::size_t start = desktop ? 0 : line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    p.indent = line.substr(0, start);
    line.remove_prefix(start);
    if (!desktop) {
        if (!line.starts_with('<')) return std::nullopt;
        line.remove_prefix(1);
    }
    const auto nameEnd = std::find_if_not(line.begin(), line.end(), [&](char c) { return isNameChar(c, desktop); });
    p.name = std::string(line.begin(), nameEnd);
    line.remove_prefix(p.name.size());
    const std::string_view opening = desktop ? "[ja]=" : " xml:lang=\"ja\">";
    if (p.name.empty() || !line.starts_with(opening)) return std::nullopt;
    line.remove_prefix(opening.size());
    if (!desktop) {
        // When only blanks are left, find_last_not_of gives npos, which plus 1 is 0, so the line
        // becomes empty and the test for the closing tag rejects it.
        line = line.substr(0, line.find_last_not_of(" \t") + 1);
        const std::string closing = "</" + p.name + ">";
        if (!line.ends_with(closing)) return std::nullopt;
        line.remove_suffix(closing.size());
    }
    p.text = line;
    return p;
}

bool isLanguagesLine(std::string_view line, std::string& indent) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.substr(start) != "<lang>ja</lang>") return false;
    indent = line.substr(0, start);
    return true;
}

}  // namespace

TranslatedEntries translateEntries(EntryFile kind, std::string_view templateText, const CodedCatalogues& catalogues) {
    const bool desktop = kind == EntryFile::Desktop;
    const std::string context = desktop ? kDesktopContext : kMetainfoContext;
    const Catalogue* english = nullptr;
    for (const auto& [code, c] : catalogues)
        if (code == "en") english = c;
    TranslatedEntries out;
    bool inComment = false;
    std::string_view rest = templateText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string line(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // The template's own comments, which speak of the build, are left out.
        if (desktop && line.starts_with("#")) continue;
        if (!desktop && (inComment || line.starts_with("<!--"))) {
            // A comment may run over many lines; the line holding its end is dropped whole, and a
            // comment on one line leaves the flag false.
            inComment = line.find("-->") == std::string::npos;
            continue;
        }
        std::string indent;
        if (!desktop && isLanguagesLine(line, indent)) {
            out.text += line + "\n";
            for (const auto& [code, c] : catalogues) out.text += indent + "<lang>" + code + "</lang>\n";
            continue;
        }
        const std::optional<Parts> m = toTranslate(line, desktop);
        if (!m) {
            out.text += line + "\n";
            continue;
        }
        const std::string japanese = desktop ? m->text : xmlUnescaped(m->text);
        // gettext keys a message that has a context as the context, the byte 4 and the message.
        const std::string key = context + '\004' + japanese;
        const auto put = [&](const std::string& code, std::string_view text) {
            if (desktop) {
                out.text += m->name + (code.empty() ? "" : "[" + code + "]") + "=" + desktopEscaped(text) + "\n";
            } else {
                const std::string lang = code.empty() ? "" : " xml:lang=\"" + code + "\"";
                out.text += m->indent + "<" + m->name + lang + ">" + xmlEscaped(text) + "</" + m->name + ">\n";
            }
        };
        const char* inEnglish = english ? english->find(key) : nullptr;
        if (!inEnglish) {
            out.error = "po/en.po has no English for the " + context + "'s \"" + japanese +
                        "\"; run tools/catalogue.py update and translate it";
            return out;
        }
        // The English goes out without a language, then the template's Japanese line as it was,
        // then the other languages. A language lacking the text gets no line, which leaves its
        // readers the one without a language.
        put("", inEnglish);
        out.text += line + "\n";
        for (const auto& [code, c] : catalogues)
            if (code != "en")
                if (const char* t = c->find(key)) put(code, t);
    }
    return out;
}

}  // namespace tessaro
