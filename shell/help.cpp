#include "shell/help.h"

#include <string_view>

#include "screen/language.h"

namespace tessaro {

namespace {

// Japanese line breaking: no line starts with closing punctuation or a small kana, and
// none ends with an opening bracket.
bool mayNotStartLine(char32_t ch) {
    return std::u32string_view(U"、。，．・：；？！ー）」』】〕］｝〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)]}")
               .find(ch) != std::u32string_view::npos;
}
bool mayNotEndLine(char32_t ch) { return std::u32string_view(U"（「『【〔［｛〈《([{").find(ch) != std::u32string_view::npos; }
bool isSpace(char32_t ch) { return ch == U' ' || ch == U'\u3000'; }

// Letters and digits, half-width or full-width (ＣＯＭ, ＹＥＳ): a word is never broken.
bool isWordCharacter(char32_t ch) {
    return isHalfWidth(ch) || (ch >= U'０' && ch <= U'９') || (ch >= U'Ａ' && ch <= U'Ｚ') || (ch >= U'ａ' && ch <= U'ｚ');
}

// Whether a line may break between `before` and `after`: at a space, or beside a
// full-width character; never inside a word.
bool mayBreak(char32_t before, char32_t after) {
    if (isSpace(before) || isSpace(after)) return !mayNotStartLine(after);
    if (isWordCharacter(before) && isWordCharacter(after)) return false;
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

void RulesOverlay::open(Canvas& canvas, GlyphCache& glyphs) {
    pages_ = helpPages(help_);  // in the language in use now
    page_ = 0;
    draw(canvas, glyphs);
}

void RulesOverlay::draw(Canvas& cv, GlyphCache& glyphs) const {
    cv.clear();
    drawText(cv, glyphs, 16, 6, decodeUtf8(tr(help_.title)), 2, 2, help_.titleColour);
    drawLine(cv, 8, 46, kCanvasWidth - 9, 46, help_.titleColour);
    const HelpPage& page = pages_[page_];
    for (std::size_t i = 0; i < page.size(); ++i)
        putText(cv, kHelpFirstCol, kHelpFirstRow + static_cast<int>(i), decodeUtf8(page[i].text),
                page[i].heading ? kTextYellow : kTextWhite);
    putText(cv, kHelpFirstCol, 22, decodeUtf8(tr("クリック・→・スペース：次のページ　←：前のページ")), kTextCyan);
    putText(cv, kHelpFirstCol, 23,
            decodeUtf8(message(tr("{1} / {2} ページ"), {std::to_string(page_ + 1), std::to_string(pages_.size())})),
            kTextWhite);
    drawClickBox(cv, kHelpCloseBox);
    const std::string_view close = tr("閉じる");
    const LabelledBox label = centredLabel({kHelpCloseBox, {}, close, 1, 1}, close);
    drawText(cv, glyphs, label.label.x, label.label.y, decodeUtf8(close), 1, 1, kYellow);
}

bool RulesOverlay::handle(const Event& ev, Canvas& canvas, GlyphCache& glyphs) {
    int turn = 0;
    switch (ev.type) {
    case Event::Type::Help:
        return false;
    case Event::Type::Key:
    case Event::Type::Navigate:
        if (ev.key == '\x1b') return false;
        if (ev.key == '\x1c' || ev.key == ' ') turn = 1;
        if (ev.key == '\x1d') turn = -1;
        break;
    case Event::Type::PageDown:
        turn = 1;
        break;
    case Event::Type::PageUp:
        turn = -1;
        break;
    case Event::Type::Press:
        if (kHelpCloseBox.contains(ev.x, ev.y) || page_ + 1 >= pages_.size()) return false;
        turn = 1;
        break;
    default:
        break;
    }
    if ((turn > 0 && page_ + 1 < pages_.size()) || (turn < 0 && page_ > 0)) {
        page_ = turn > 0 ? page_ + 1 : page_ - 1;
        draw(canvas, glyphs);
    }
    return true;
}

RulesOnF1::RulesOnF1(const HelpText& help) : overlay_(help), before_(screen().help) { screen().help = &overlay_; }

RulesOnF1::~RulesOnF1() { screen().help = before_; }

}  // namespace tessaro
