#include "shell/help.h"

#include <string_view>

#include "screen/language/language.h"

namespace tessaro {

namespace {

// Japanese line breaking: no line starts with closing punctuation or a small kana, and
// none ends with an opening bracket.
bool mayNotStartLine(char32_t ch) {
    return std::u32string_view(U"、。，．・：；？！ー）」』】〕］｝〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)]}»")
               .find(ch) != std::u32string_view::npos;
}
bool mayNotEndLine(char32_t ch) { return std::u32string_view(U"（「『【〔［｛〈《([{«").find(ch) != std::u32string_view::npos; }
bool isSpace(char32_t ch) { return ch == U' ' || ch == U'\u3000'; }

// Letters and digits, half-width or full-width (ＣＯＭ, ＹＥＳ): a word is never broken.
bool isWordCharacter(char32_t ch) {
    return isHalfWidth(ch) || (ch >= U'０' && ch <= U'９') || (ch >= U'Ａ' && ch <= U'Ｚ') || (ch >= U'ａ' && ch <= U'ｚ');
}

// Whether a line may break between `before` and `after`, the characters on either side
// of the break with any blanks there passed over: at a blank, or beside a full-width
// character; never inside a word. French sets a blank before ":" and "»" and after "«",
// which must not start or end a line either.
bool mayBreak(char32_t before, char32_t after, bool atBlank) {
    if (atBlank) return !mayNotStartLine(after) && !mayNotEndLine(before);
    if (isWordCharacter(before) && isWordCharacter(after)) return false;
    return !mayNotStartLine(after) && !mayNotEndLine(before);
}

// The first character from `i` on that is not a blank; 0 at the end.
char32_t afterBlanks(std::u32string_view text, std::size_t i) {
    while (i < text.size() && isSpace(text[i])) ++i;
    return i < text.size() ? text[i] : 0;
}

// The last character of the line's own text that is not a blank; 0 when there is none.
char32_t beforeBlanks(std::u32string_view line, std::size_t lineStart) {
    for (std::size_t i = line.size(); i > lineStart; --i)
        if (!isSpace(line[i - 1])) return line[i - 1];
    return 0;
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
        if (line.size() > lineStart) {
            const bool atBlank = isSpace(line.back()) || isSpace(ch);
            const char32_t before = atBlank ? beforeBlanks(line, lineStart) : line.back();
            const char32_t after = atBlank ? afterBlanks(text, i) : ch;
            if (mayBreak(before, after, atBlank)) breakAt = line.size();
        }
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
    // Each paragraph's lines; a heading's come with a blank before it.
    std::vector<std::vector<HelpLine>> blocks;
    for (std::size_t n = 0; n < help.paragraphs.size(); ++n) {
        const HelpParagraph& para = help.paragraphs[n];
        const int index = static_cast<int>(n);
        std::vector<HelpLine>& block = blocks.emplace_back();
        if (para.picture) {
            block.push_back({"", false, index, para.picture});
            for (int r = 1; r < para.picture->rows; ++r) block.push_back({"", false, index, nullptr});
            continue;
        }
        const std::u32string p = decodeUtf8(tr(para.text));
        if (!p.empty() && p[0] == U'#') {
            if (n > 0) block.push_back({});
            for (std::string& l : wrap(std::u32string_view(p).substr(1), U"", 0))
                block.push_back({std::move(l), true, index});
            continue;
        }
        std::u32string_view lead;
        if (p.starts_with(U"・")) lead = U"・";
        else if (p.starts_with(U"- ")) lead = U"- ";
        const int indent = lead.empty() ? 0 : 2;
        for (std::string& l : wrap(std::u32string_view(p).substr(lead.size()), lead, indent))
            block.push_back({std::move(l), false, index});
    }
    std::vector<HelpPage> pages(1);
    const auto room = [&] { return kHelpLinesPerPage - static_cast<int>(pages.back().size()); };
    const auto put = [&](const HelpLine& line) {
        if (room() == 0) pages.emplace_back();
        if (pages.back().empty() && line.paragraph < 0) return;  // no page starts blank
        pages.back().push_back(line);
    };
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::vector<HelpLine>& block = blocks[b];
        // A heading goes with the paragraph after it, and a paragraph with the picture after
        // it, which it introduces: they move to a new page together.
        const auto isHeading = [&](std::size_t i) { return !blocks[i].empty() && blocks[i].back().heading; };
        const auto isPicture = [&](std::size_t i) { return !blocks[i].empty() && blocks[i].front().picture; };
        const bool heading = isHeading(b);
        const int blank = !block.empty() && block.front().paragraph < 0 ? 1 : 0;
        int together = static_cast<int>(block.size());
        for (std::size_t i = b; i + 1 < blocks.size() && (isHeading(i) || isPicture(i + 1)); ++i)
            together += static_cast<int>(blocks[i + 1].size());
        if (together > room() && !pages.back().empty()) {
            // What fits on a page of its own starts one; a paragraph longer than a page runs
            // on from here, but never leaves its heading alone at the foot of a page.
            const bool fitsAPage = together - blank <= kHelpLinesPerPage;
            const bool headingAlone = heading && room() < static_cast<int>(block.size()) + 1;
            if (fitsAPage || headingAlone) pages.emplace_back();
        }
        for (const HelpLine& line : block) put(line);
    }
    return pages;
}

void putHelpText(Canvas& cv, int col, int row, const char* text, int colour) {
    std::string_view rest = tr(std::string_view(text));
    for (;;) {
        const std::size_t end = rest.find('\n');
        putText(cv, col, row++, decodeUtf8(rest.substr(0, end)), colour);
        if (end == std::string_view::npos) return;
        rest.remove_prefix(end + 1);
    }
}

std::string helpPageHint(std::size_t page, std::size_t pages) {
    const bool last = page + 1 >= pages;
    std::string hint = last ? tr("クリック・Esc：ルールを閉じる") : tr("クリック・→・スペース：次のページ");
    if (page > 0) hint += tr("　←：前のページ");
    if (!last) hint += tr("　Esc：閉じる");
    return hint;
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
    for (std::size_t i = 0; i < page.size(); ++i)
        if (page[i].picture)
            page[i].picture->draw(cv, glyphs, kHelpFirstCol * kCellWidth, (kHelpFirstRow + static_cast<int>(i)) * kCellHeight);
    putText(cv, kHelpFirstCol, 22, decodeUtf8(helpPageHint(page_, pages_.size())), kTextCyan);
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

// Saving the old pointer before setting the new one lets these nest, provided they are destroyed
// in reverse order. The screen must be installed already.
RulesOnF1::RulesOnF1(const HelpText& help) : overlay_(help), before_(screen().help) { screen().help = &overlay_; }

// The pointer is put back before overlay_ is destroyed, so it is not left pointing at a dead
// object.
RulesOnF1::~RulesOnF1() { screen().help = before_; }

}  // namespace tessaro
