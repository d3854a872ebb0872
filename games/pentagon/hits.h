#pragma once
// What a person's click (or, on the F10 screen, key) means on each of Pentagon War's
// questions, apart from drawing and input: the play code draws a question, waits for a
// click, asks here what it means and carries that out. nullopt means the click hits
// nothing there and is ignored.
#include <optional>
#include <string_view>

#include "games/pentagon/rules.h"
#include "screen/services.h"

namespace tessaro::pentagon {

// --- The option screens ---
std::optional<int> messageTimeChoiceAt(Click c);  // 0-9, see MessageTime::fromChoice
std::optional<int> playerCountAt(Click c);        // 2-5
// Player i's question: true for YES (a person), false for NO (the computer).
std::optional<bool> personAt(int i, Click c);

// --- The map ---

// A person's base: any region no player owns yet.
std::optional<int> baseAt(const PentagonGame& g, Click c);

// The source question of player p's move.
struct SourceAction {
    enum Kind { EndMoves, Undo, Source } kind;
    int region = 0;  // Source: one of p's regions, with soldiers
    bool operator==(const SourceAction&) const = default;
};
std::optional<SourceAction> sourceAt(const PentagonGame& g, int p, Click c);

// The target question: back to the source question, or a neighbour of the source.
struct TargetAction {
    enum Kind { Back, Target } kind;
    int region = 0;  // Target: own, neutral or an enemy's
    bool operator==(const TargetAction&) const = default;
};
std::optional<TargetAction> targetAt(int source, Click c);

// The hiring question of player p: the end of hiring, or one of p's regions.
struct HireAction {
    enum Kind { EndHiring, Region } kind;
    int region = 0;
    bool operator==(const HireAction&) const = default;
};
std::optional<HireAction> hireAt(const PentagonGame& g, int p, Click c);

// The dismissal question of player p: one of p's regions.
std::optional<int> dismissAt(const PentagonGame& g, int p, Click c);

// The keypad, asking for a number from 1 to `most` (0 cancels). Off the keypad's area the
// movement and the hiring ask again, the dismissal goes back to its region question.
struct CountAction {
    enum Kind { OffKeypad, NoDigit, Cancel, TooMany, Count } kind;
    int count = 0;  // Count: 1 to most
    bool operator==(const CountAction&) const = default;
};
CountAction countAt(int most, Click c);
// What ends a wait on the keypad: a count or Cancel, and a click off it where
// `offKeypadCounts`; nothing for the rest, which ask again.
std::optional<CountAction> keypadAnswerAt(int most, bool offKeypadCounts, Click c);

// --- The F10 screen ---

// Its first question: "1"-"5" switch that player between person and computer, "9" asks
// for the message time; any other key asks again.
struct ChangeAction {
    enum Kind { SwitchPlayer, MessageTime } kind;
    int player = 0;  // SwitchPlayer: 1-5
};
std::optional<ChangeAction> changeKey(std::string_view key);
// Its message time question: "0"-"9", as on the option screen; any other key waits on.
std::optional<int> messageTimeKey(std::string_view key);

}  // namespace tessaro::pentagon
