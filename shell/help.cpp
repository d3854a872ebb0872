#include "shell/help.h"

#include <string_view>

#include "screen/language.h"

namespace tessaro {

namespace {

int cellsOf(char32_t ch) { return isHalfWidth(ch) ? 1 : 2; }

// Japanese line breaking: no line starts with closing punctuation or a small kana, and
// none ends with an opening bracket.
bool mayNotStartLine(char32_t ch) {
    return std::u32string_view(U"、。，．・：；？！ー）」』】〕］｝〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)]}")
               .find(ch) != std::u32string_view::npos;
}
bool mayNotEndLine(char32_t ch) { return std::u32string_view(U"（「『【〔［｛〈《([{").find(ch) != std::u32string_view::npos; }
bool isSpace(char32_t ch) { return ch == U' ' || ch == U'\u3000'; }

// Whether a line may break between `before` and `after`: at a space, or beside a
// full-width character; never inside a run of half-width letters and digits.
bool mayBreak(char32_t before, char32_t after) {
    if (isSpace(before) || isSpace(after)) return !mayNotStartLine(after);
    if (isHalfWidth(before) && isHalfWidth(after)) return false;
    return !mayNotStartLine(after) && !mayNotEndLine(before);
}

std::u32string trimEnd(std::u32string s) {
    while (!s.empty() && isSpace(s.back())) s.pop_back();
    return s;
}

// The paragraph's lines: the first starting with `lead`, the others with `indent` cells.
std::vector<std::string> wrap(std::u32string_view text, std::u32string_view lead, int indent) {
    std::vector<std::string> lines;
    std::u32string line(lead);
    int width = 0;
    for (char32_t ch : lead) width += cellsOf(ch);
    const std::size_t start = line.size();
    std::size_t lineStart = start;  // where this line's own text begins
    std::size_t breakAt = std::u32string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (line.size() > lineStart && mayBreak(line.back(), ch)) breakAt = line.size();
        if (width + cellsOf(ch) > kHelpWidth && line.size() > lineStart) {
            std::u32string rest;
            if (breakAt != std::u32string::npos && breakAt > lineStart) {
                rest = line.substr(breakAt);
                line.resize(breakAt);
            }
            lines.push_back(encodeUtf8(trimEnd(line)));
            std::size_t skip = 0;
            while (skip < rest.size() && isSpace(rest[skip])) ++skip;
            line = std::u32string(static_cast<std::size_t>(indent), U' ') + rest.substr(skip);
            lineStart = static_cast<std::size_t>(indent);
            width = 0;
            for (char32_t c : line) width += cellsOf(c);
            breakAt = std::u32string::npos;
            if (isSpace(ch) && line.size() == lineStart) continue;  // no line starts with a blank
        }
        line.push_back(ch);
        width += cellsOf(ch);
    }
    if (line.size() > lineStart || lines.empty()) lines.push_back(encodeUtf8(trimEnd(line)));
    return lines;
}

}  // namespace

int textCells(std::string_view text) {
    int n = 0;
    for (char32_t ch : decodeUtf8(text)) n += cellsOf(ch);
    return n;
}

std::vector<HelpPage> helpPages(const HelpText& help) {
    std::vector<HelpLine> lines;
    for (const char* marked : help.paragraphs) {
        const std::u32string p = decodeUtf8(tr(marked));
        if (!p.empty() && p[0] == U'#') {
            if (!lines.empty()) lines.push_back({});
            for (std::string& l : wrap(std::u32string_view(p).substr(1), U"", 0)) lines.push_back({std::move(l), true});
            continue;
        }
        std::u32string_view lead;
        if (p.starts_with(U"・")) lead = U"・";
        else if (p.starts_with(U"- ")) lead = U"- ";
        const int indent = lead.empty() ? 0 : 2;
        for (std::string& l : wrap(std::u32string_view(p).substr(lead.size()), lead, indent))
            lines.push_back({std::move(l), false});
    }
    std::vector<HelpPage> pages(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        HelpPage* page = &pages.back();
        const bool headingLast = lines[i].heading && (i + 1 >= lines.size() || !lines[i + 1].heading) &&
                                 static_cast<int>(page->size()) == kHelpLinesPerPage - 1;
        if (static_cast<int>(page->size()) >= kHelpLinesPerPage || headingLast) {
            pages.emplace_back();
            page = &pages.back();
        }
        if (page->empty() && lines[i].text.empty()) continue;  // no page starts blank
        page->push_back(lines[i]);
    }
    return pages;
}

}  // namespace tessaro
