// Exclusive Sales rules: legality, powers, resolution with its cascades, the at-risk flag,
// counting and the result; and random games that must keep the board's invariants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/sales/rules.h"
#include "screen/numbers/random.h"
#include "tests/games/sales/boards.h"

namespace tessaro::sales {
namespace {

using testing::brokenInvariant;
using testing::gameFrom;
using testing::pictureOf;

// Every hook call, in order.
class Recorder : public SalesDisplay {
public:
    // Entries are plain text built at the moment of the call, so they keep passing states that the
    // final board no longer shows, such as an office drawn and then lost.
    std::vector<std::string> calls;
    void redrawState(const SalesGame& g, int x, int y) override {
        calls.push_back("redraw " + at(x, y) + " " + testing::tokenOf(g.board[x][y]));
    }
    void drawMark(const SalesGame&, int x, int y, bool set) override {
        calls.push_back((set ? "mark " : "unmark ") + at(x, y));
    }
    // The two powers are written BLUE first, so "1:2" means BLUE 1 against RED 2, whoever moved.
    void showPowers(const SalesGame& g, int x, int y) override {
        calls.push_back("powers " + at(x, y) + " " + std::to_string(g.power[1]) + ":" + std::to_string(g.power[2]));
    }
    void showCounts(const SalesGame& g) override {
        calls.push_back("counts " + std::to_string(g.count[1]) + ":" + std::to_string(g.count[2]));
    }
    // Matches at the start of an entry only, so asking for "mark" leaves out the "unmark" entries
    // although they contain the word.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

private:
    static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

// Each string is a row, y from the top, and each token in it a column, x. The board is indexed the
// other way, board[x][y].
const testing::Picture kEmpty{". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."};

TEST(SalesRules, LegalStates) {
    const SalesGame g = gameFrom({"b r B1 B2 B3 R1", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    struct Case {
        int x;
        bool blue, red;
    } cases[] = {
        {0, true, true},    // monopolies, either side's, may take an office
        {1, true, true},
        {2, true, false},   // an own office grows to 2 and 3, the other's is closed
        {3, true, false},
        {4, false, false},  // size 3 is the largest
        {5, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLegal(g, kBluePlayer, c.x, 0), c.blue) << c.x;
        EXPECT_EQ(isLegal(g, kRedPlayer, c.x, 0), c.red) << c.x;
    }
    // An empty state, neither office nor monopoly, is open as well.
    EXPECT_TRUE(isLegal(g, kBluePlayer, 0, 1));
}

TEST(SalesRules, SupportCountsNeighbouringOfficesOnly) {
    const SalesGame g = gameFrom({"B2 R1 . . . .", "R3 b B1 . . .", ". R2 . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    // The player's own side comes first in the result, whichever colour it is. For BLUE, (2,1)
    // gives 1, and R1 above, R3 to the left and R2 below give 6.
    EXPECT_EQ(support(g, kBluePlayer, 1, 1, 0), (Support{1, 1 + 2 + 3}));  // (1,1) itself and (0,0) do not count
    // The last argument is added to the player's own side only: RED has 2 on top of 1 + 3 + 2, so
    // 8 against BLUE's 1.
    EXPECT_EQ(support(g, kRedPlayer, 1, 1, 2), (Support{2 + 1 + 3 + 2, 1}));
    // At a corner just two neighbours exist. BLUE's own B2 on (0,0) is left out, so its side is
    // only the 1 passed in, against R1 and R3.
    EXPECT_EQ(support(g, kBluePlayer, 0, 0, 1), (Support{1, 1 + 3}));
    // Only the scratch fields of BLUE's B1 at (2,1) are turned red. Had support read them, BLUE's
    // 1 would be gone and RED's 6 would have grown.
    SalesGame copy = g;
    copy.board[2][1].simCode = kRedOffice;  // the scratch copy is never read
    copy.board[2][1].simLevel = 4;
    EXPECT_EQ(support(copy, kBluePlayer, 1, 1, 0), (Support{1, 6}));
}

// An office stands while its size plus its side's neighbouring offices is at least the other
// side's neighbouring power. B1 beside R1 is 1 against 1 and stays, while B1 beside R2 is 1
// against 2 and goes. A monopoly adds no power: it goes to the stronger side and turns neutral on
// a tie.
TEST(SalesRules, MovesAndTheirResolution) {
    struct Case {
        const char* what;
        testing::Picture before;
        int p, x, y;
        testing::Picture after;
    } cases[] = {
        {"a new office on an empty map holds its state and its neighbours", kEmpty, kBluePlayer, 2, 2,
         {". . . . . .", ". . b . . .", ". b B1 b . .", ". . b . . .", ". . . . . .", ". . . . . ."}},
        {"an own office grows by one",
         {". . . . . .", ". . b . . .", ". b B1 b . .", ". . b . . .", ". . . . . .", ". . . . . ."}, kBluePlayer, 2, 2,
         {". . . . . .", ". . b . . .", ". b B2 b . .", ". . b . . .", ". . . . . .", ". . . . . ."}},
        {"in the other's monopoly, one power short: the office stands tied",
         {"r R1 r . . .", ". r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}, kBluePlayer, 0, 0,
         {"B1 R1 r . . .", "b r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}},
        {"in the other's monopoly, two short: the office is lost at once",
         {"r R2 r . . .", ". r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}, kBluePlayer, 0, 0,
         {"r R2 r . . .", ". r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}},
        {"a tie in a monopoly makes it neutral",
         {"b B1 b . . .", ". b . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}, kRedPlayer, 3, 0,
         {"b B1 . R1 r .", ". b . r . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}},
        {"a bankrupt office leaves a monopoly, and its unpowered monopolies turn neutral",
         {". . . . . .", ". b r . . .", "b B2 R2 r . .", ". b r . . .", ". . . . . .", ". . . . . ."}, kBluePlayer, 1, 2,
         {". . . . . .", ". b . . . .", "b B3 b . . .", ". b . . . .", ". . . . . .", ". . . . . ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SalesGame g = gameFrom(c.before);
        // Checked before the move, so that a broken invariant afterwards can only come from the
        // move and not from a badly drawn case.
        ASSERT_EQ(brokenInvariant(g), "") << "the starting board";
        ASSERT_TRUE(isLegal(g, c.p, c.x, c.y));
        makeMove(g, c.p, c.x, c.y);
        EXPECT_EQ(pictureOf(g), pictureOf(c.after));
        EXPECT_EQ(brokenInvariant(g), "");
    }
}

TEST(SalesRules, TiedNewOfficeIsMarkedAndATiedOfficeOfTheOtherToo) {
    SalesGame g = gameFrom({"r R1 r . . .", ". r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    // With no person playing, a new mark does not spread to the neighbours, so the flag on (1,0)
    // has to come from that office's own tie.
    g.isHuman = {0, 0, 0};
    Recorder r;
    makeMove(g, kBluePlayer, 0, 0, r);
    // The new office is marked before its neighbours are settled: B1 at (0,0) is 1 against 1, and
    // then R1 at (1,0) is found to be 1 against 1 too.
    EXPECT_EQ(r.only("mark"), (std::vector<std::string>{"mark 0,0", "mark 1,0"}));
    EXPECT_EQ(g.board[0][0].atRisk, 1);
    EXPECT_EQ(g.board[1][0].atRisk, 1);
    // Counts take in offices and monopolies alike: BLUE has B1 and the state below it, RED has R1
    // and two monopolies. They are shown last, once the neighbours are settled.
    EXPECT_EQ(r.calls.back(), "counts 2:3");
    EXPECT_EQ(g.count[kBluePlayer], 2);
    EXPECT_EQ(g.count[kRedPlayer], 3);

    SalesGame lost = gameFrom({"r R2 r . . .", ". r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    Recorder r2;
    // The office is placed and drawn first and only then found to be 1 against 2, so the state is
    // drawn a second time as the monopoly it was before.
    makeMove(lost, kBluePlayer, 0, 0, r2);
    EXPECT_EQ(r2.calls, (std::vector<std::string>{"redraw 0,0 B1", "redraw 0,0 r"})) << "no resolution, no recount";
}

// RED's two offices in a row stand tied and one short against BLUE; BLUE's enlargement
// bankrupts the first, whose loss bankrupts the second before the first's other
// neighbours are settled.
TEST(SalesRules, BankruptcyCascadesDepthFirst) {
    // At first (1,0) has 1 + 1 against B2, and (2,0) has 1 + 1 against the other B2. Growing to B3
    // makes the first 2 against 3; once it is gone, the second has 1 against 2. RED's monopoly at
    // (3,0) then has no office beside it.
    SalesGame g = gameFrom({"B2 R1 R1 r . .", "b b B2 b . .", ". . b . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    ASSERT_EQ(brokenInvariant(g), "");
    // Without this the move would record no powers entries, and the check at the end would have
    // nothing to look at.
    g.showPower = 1;
    Recorder r;
    makeMove(g, kBluePlayer, 0, 0, r);
    EXPECT_EQ(pictureOf(g), pictureOf({"B3 b b . . .", "b b B2 b . .", ". . b . . .", ". . . . . .", ". . . . . .", ". . . . . ."}));
    EXPECT_EQ(brokenInvariant(g), "");
    // The list fixes the visiting order, which is right, down, left and then the state itself.
    // Monopolies are drawn again even when their holder stays the same, while offices that survive
    // are not.
    EXPECT_EQ(r.only("redraw"), (std::vector<std::string>{
                                    "redraw 0,0 B3",
                                    "redraw 1,0 b",  // the first bankruptcy
                                    "redraw 2,0 b",  // then the second, inside it
                                    "redraw 3,0 .",  // the second's unpowered monopoly
                                    "redraw 1,0 b",  // the second's round: its left, then itself
                                    "redraw 2,0 b",
                                    "redraw 1,1 b",  // back in the first's round: down, then itself
                                    "redraw 1,0 b",
                                    "redraw 0,1 b",  // and then the move's own round goes on
                                }));
    // The powers shown for the first bankrupt state come after its cascade.
    const auto powers = r.only("powers 1,0");
    ASSERT_FALSE(powers.empty());
    // RED's 0 shows that the second office had already gone. Powers taken before the cascade would
    // have counted its R1 and read 3:1.
    EXPECT_EQ(powers.back(), "powers 1,0 3:0");
}

TEST(SalesRules, ScratchLayerFollowsTheSameRulesWithoutTouchingTheRealBoard) {
    SalesGame g = gameFrom({"B2 R1 R1 r . .", "b b B2 b . .", ". . b . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    const SalesGame before = g;
    for (auto& column : g.board)
        for (SalesCell& c : column) {
            // The caller has to fill the scratch layer before resolving on it, since that layer
            // has its own codes and levels and does not fall back on the real ones.
            c.simCode = c.code;
            c.simLevel = c.level;
        }
    // Placing the office is also left to the caller, as resolveAround only settles what follows.
    // The stored level is one above the size in the picture, so 4 is the B3 that makeMove produces
    // below.
    g.board[0][0].simLevel = 4;
    Recorder r;
    resolveAround(g, kBluePlayer, 0, 0, Layer::Scratch, r);
    // Trying a move on the scratch layer must leave the screen alone, so no hook is called.
    EXPECT_TRUE(r.calls.empty());
    // The same move played for real from the untouched copy gives the reference that the scratch
    // layer is compared with.
    SalesGame real = before;
    makeMove(real, kBluePlayer, 0, 0);
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            EXPECT_EQ(g.board[x][y].code, before.board[x][y].code);
            EXPECT_EQ(g.board[x][y].atRisk, before.board[x][y].atRisk);
            EXPECT_EQ(g.board[x][y].simCode, real.board[x][y].code) << x << "," << y;
            EXPECT_EQ(g.board[x][y].simLevel, real.board[x][y].level) << x << "," << y;
        }
    EXPECT_EQ(countStates(g, Layer::Scratch), countStates(real, Layer::Real));
}

// A person's new mark spreads its flag to the neighbours, a computer's clearing does.
TEST(SalesRules, AtRiskFlagsSpreadByWhoMoves) {
    // Traced from the starting flags: a person's mark takes the neighbours from 0 to 1 and a
    // computer's clearing takes them from 1 to 0. In the other two cases they keep their start, 1
    // after a person's clearing and 0 after a computer's mark.
    struct Case {
        int isHuman;
        bool set;
        int neighbours;  // the neighbours' flags afterwards, all starting at 1 - set
    } cases[] = {{1, true, 1}, {1, false, 1}, {0, true, 0}, {0, false, 0}};
    for (const Case& c : cases) {
        SalesGame g = gameFrom(kEmpty);
        g.isHuman[kRedPlayer] = c.isHuman;
        const int start = c.set ? 0 : 1;
        for (auto& column : g.board)
            for (SalesCell& cell : column) cell.atRisk = start;
        Recorder r;
        setAtRisk(g, kRedPlayer, 0, 2, c.set, r);
        // Only the state itself is drawn; the neighbours' flags change without a hook call.
        EXPECT_EQ(r.calls, (std::vector<std::string>{(c.set ? "mark 0,2" : "unmark 0,2")}));
        EXPECT_EQ(g.board[0][2].atRisk, c.set ? 1 : 0);
        for (auto [x, y] : {std::pair{0, 1}, {1, 2}, {0, 3}})
            EXPECT_EQ(g.board[x][y].atRisk, c.neighbours) << c.isHuman << c.set << " at " << x << "," << y;
        EXPECT_EQ(g.board[1][1].atRisk, start) << "a diagonal state keeps its flag";
    }
}

TEST(SalesRules, PowersShownOnlyWhenAskedAndCountsFollowHolders) {
    SalesGame g = gameFrom(kEmpty);
    Recorder quiet;
    makeMove(g, kBluePlayer, 0, 0, quiet);
    EXPECT_TRUE(quiet.only("powers").empty());
    g.showPower = 1;
    Recorder shown;
    makeMove(g, kRedPlayer, 2, 0, shown);
    // The state's own office counts in its powers: (2,0) has no office beside it and still shows
    // RED 1. Between the two offices (1,0) is 1:1.
    EXPECT_EQ(shown.only("powers"), (std::vector<std::string>{"powers 3,0 0:1", "powers 2,1 0:1", "powers 1,0 1:1", "powers 2,0 0:1"}));
    // The tie at (1,0) takes that state from BLUE without giving it to RED, so BLUE keeps its
    // office and (0,1), and RED has its office, (3,0) and (2,1).
    EXPECT_EQ(countStates(g, Layer::Real), (Counts{2, 3}));
}

// The last move as the observer reads it: a move lost at once is still a move, and a
// player without a legal state passes.
TEST(SalesRules, LastMoveRecordsTheMoverAndTheState) {
    SalesGame g = gameFrom({"r R2 r . . .", ". r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    makeMove(g, kBluePlayer, 0, 0);
    EXPECT_EQ(g.lastMove, (LastMove{kBluePlayer, Position{0, 0}}));
    makeMove(g, kRedPlayer, 4, 5);
    EXPECT_EQ(g.lastMove, (LastMove{kRedPlayer, Position{4, 5}}));
    // RED's offices are closed to BLUE, and BLUE's only office has reached size 3, so BLUE has
    // nowhere to play.
    SalesGame closed = gameFrom({"R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3",
                                 "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 B3"});
    ASSERT_FALSE(hasLegalMove(closed, kBluePlayer));
    passTurn(closed, kBluePlayer);
    EXPECT_EQ(closed.lastMove, (LastMove{kBluePlayer, std::nullopt}));
    // Passing settles nothing: the corner B3 is 3 against 6 and would be lost if its state were
    // resolved, yet it stays.
    EXPECT_EQ(closed.board, gameFrom({"R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 R3",
                                      "R3 R3 R3 R3 R3 R3", "R3 R3 R3 R3 R3 B3"}).board);
}

TEST(SalesRules, OutcomeByCount) {
    SalesGame g;
    struct Case {
        int blue, red;
        Outcome want;
    } cases[] = {{10, 9, Outcome::BlueWins}, {9, 10, Outcome::RedWins}, {12, 12, Outcome::Draw}, {0, 0, Outcome::Draw}};
    for (const Case& c : cases) {
        // The counts are indexed by player number, so slot 0 belongs to nobody. The result is read
        // from them alone, with no move played to match.
        g.count = {0, c.blue, c.red};
        EXPECT_EQ(outcome(g), c.want);
    }
}

TEST(SalesRules, NewGameClearsTheBoardButKeepsTheOptions) {
    SalesGame g = gameFrom({"B3 r . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}, 7, 13);
    // Every field checked as cleared gets a value other than its cleared one first, so that one
    // left alone by newGame would show.
    g.board[0][0].atRisk = 1;
    g.board[0][0].simCode = 4;
    g.handicap = {0, 3, 4};
    g.power = {0, 2, 2};
    g.showPower = 1;
    g.lastMove = {kRedPlayer, Position{0, 0}};
    newGame(g);
    EXPECT_EQ(g.board, SalesBoard{});
    EXPECT_EQ(g.lastMove, LastMove{});
    EXPECT_EQ(g.round, 0);
    // Handicaps are cleared along with the board, so they have to be set after newGame, not before
    // it.
    EXPECT_EQ(g.handicap, (std::array<int, 3>{}));
    EXPECT_EQ(g.power, (std::array<int, 3>{}));
    EXPECT_EQ(g.lastRound, 13);
    EXPECT_EQ(g.showPower, 1);
}

// Random legal play: every move keeps the invariants, the counts match the board, and a
// player's office is only ever lost on the other player's move.
TEST(SalesRules, RandomGamesKeepTheInvariants) {
    // The fixed seed makes a failing game and move number repeatable, as long as the legal states
    // are listed in the same order.
    Random rng(99);
    for (int game = 0; game < 300; ++game) {
        SalesGame g = gameFrom(kEmpty, 1, 37);
        // Two moves a round for 37 rounds make 74, and even numbers are BLUE's. A player with no
        // legal state ends the game here instead of passing.
        for (int move = 0; move < 74; ++move) {
            const int p = move % 2 + 1;
            std::vector<std::pair<int, int>> legal;
            for (int x = 0; x < kSize; ++x)
                for (int y = 0; y < kSize; ++y)
                    if (isLegal(g, p, x, y)) legal.push_back({x, y});
            if (legal.empty()) break;
            // The fraction is scaled to the list's size and cut down to an index, which needs a
            // list that is not empty; the break above sees to that.
            const auto [x, y] = legal[static_cast<std::size_t>(rng.fraction() * legal.size())];
            const SalesGame before = g;
            makeMove(g, p, x, y);
            ASSERT_EQ(brokenInvariant(g), "") << "game " << game << " move " << move << "\n" << pictureOf(g);
            // This holds after a move lost at once too, though nothing is recounted then, because
            // the state goes back to what it was.
            EXPECT_EQ(countStates(g, Layer::Real), (Counts{g.count[1], g.count[2]}));
            // An office's code is its player's number plus 2. The test looks at offices that stood
            // before the move, so a new one lost at once does not count as a failure.
            for (int i = 0; i < kSize; ++i)
                for (int j = 0; j < kSize; ++j)
                    if (before.board[i][j].code == p + 2) { ASSERT_EQ(g.board[i][j].code, p + 2) << "the mover lost an office"; }
        }
    }
}

}  // namespace
}  // namespace tessaro::sales
