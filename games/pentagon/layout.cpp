/*
 * Turns a click, or a key on the F10 screen, into the answer it gives to the current question. The
 * functions read the game but change nothing, so a wait can call them for one click after another
 * until one yields a value. Map questions start from regionAt, where 0 means no region, and then
 * filter by owner, soldiers or neighbourhood. Keypad clicks pass from digitAt through countAt to
 * keypadAnswerAt, which decides whether the wait ends.
 */
#include "games/pentagon/layout.h"

namespace tessaro::pentagon {

namespace {

// The region under the click if player p owns it, else 0.
int ownRegionAt(const PentagonGame& g, int p, Click c) {
    const int n = regionAt(c.x, c.y);
    // The test for 0 comes first, so the game is asked about real regions only.
    return n != 0 && g.region(n).owner == p ? n : 0;
}

std::optional<int> digitAt(Click c) {
    for (int i = 0; i <= 9; ++i)
        if (keypadRect(i).strictlyContains(c.x, c.y)) return i;
    return std::nullopt;
}

}  // namespace

std::optional<int> messageTimeChoiceAt(Click c) {
    // The band keeps the quotient within 0-9: x 95 gives 5 / 46 = 0, x 545 gives 455 / 46 = 9.
    if (!kMessageTimeBand.contains(c.x, c.y)) return std::nullopt;
    return (c.x - 90) / 46;
}

std::optional<int> playerCountAt(Click c) {
    // Without the band's right end, x 448 would give 256 / 64 + 2 = 6 players.
    if (!kPlayerCountBand.contains(c.x, c.y)) return std::nullopt;
    return (c.x - 192) / 64 + 2;
}

std::optional<bool> personAt(int i, Click c) { return yesNoHit(personYesRect(i), personNoRect(i), c); }

std::optional<int> baseAt(const PentagonGame& g, Click c) {
    const int n = regionAt(c.x, c.y);
    if (n == 0 || g.region(n).owner != kNeutral) return std::nullopt;
    return n;
}

std::optional<SourceAction> sourceAt(const PentagonGame& g, int p, Click c) {
    // The boxes are tested before the map because their bands reach over its margin.
    if (kMoveEndBand.strictlyContains(c.x, c.y)) return SourceAction{SourceAction::EndMoves};
    if (kUndoBand.strictlyContains(c.x, c.y)) return SourceAction{SourceAction::Undo};
    const int n = ownRegionAt(g, p, c);
    if (n == 0 || g.region(n).soldiers == 0) return std::nullopt;
    return SourceAction{SourceAction::Source, n};
}

std::optional<TargetAction> targetAt(int source, Click c) {
    if (kBackRect.strictlyContains(c.x, c.y)) return TargetAction{TargetAction::Back};
    const int n = regionAt(c.x, c.y);
    if (n == 0 || !isNeighbour(source, n)) return std::nullopt;
    return TargetAction{TargetAction::Target, n};
}

std::optional<HireAction> hireAt(const PentagonGame& g, int p, Click c) {
    if (kHireEndRect.strictlyContains(c.x, c.y)) return HireAction{HireAction::EndHiring};
    const int n = ownRegionAt(g, p, c);
    if (n == 0) return std::nullopt;
    return HireAction{HireAction::Region, n};
}

std::optional<int> dismissAt(const PentagonGame& g, int p, Click c) {
    const int n = ownRegionAt(g, p, c);
    if (n == 0) return std::nullopt;
    return n;
}

CountAction countAt(int most, Click c) {
    if (!kKeypadArea.contains(c.x, c.y)) return {CountAction::OffKeypad};
    const std::optional<int> d = digitAt(c);
    if (!d) return {CountAction::NoDigit};
    // Tested before the limit, so 0 cancels whatever `most` is.
    if (*d == 0) return {CountAction::Cancel};
    // With `most` 6, a click on 8 gives TooMany and still carries the 8.
    if (*d > most) return {CountAction::TooMany, *d};
    return {CountAction::Count, *d};
}

std::optional<CountAction> keypadAnswerAt(int most, bool offKeypadCounts, Click c) {
    const CountAction a = countAt(most, c);
    const bool ends = a.kind == CountAction::Count || a.kind == CountAction::Cancel ||
                      (offKeypadCounts && a.kind == CountAction::OffKeypad);
    return ends ? std::optional(a) : std::nullopt;
}

std::optional<ChangeAction> changeKey(std::string_view key) {
    // Also keeps key[0] from being read on an empty key.
    if (key.size() != 1) return std::nullopt;
    // The number of players is not known here, so "5" is returned even in a game of three.
    if (key[0] >= '1' && key[0] <= '5') return ChangeAction{ChangeAction::SwitchPlayer, key[0] - '0'};
    if (key[0] == '9') return ChangeAction{ChangeAction::MessageTime};
    return std::nullopt;
}

std::optional<int> messageTimeKey(std::string_view key) {
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return std::nullopt;
    return key[0] - '0';
}

}  // namespace tessaro::pentagon
