// What a click means on each of Exclusive Sales' screens, without a screen: the boxes with
// their borders, the bands split between two boxes, the gaps, and the map's states.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

#include "games/sales/layout.h"
#include "tests/games/sales/boards.h"

namespace tessaro::sales {
namespace {

template <class T>
struct Case {
    int x, y;
    std::optional<T> want;
};

template <class T>
void expectHits(const std::function<std::optional<T>(Click)>& hit, std::initializer_list<Case<T>> cases) {
    for (const Case<T>& c : cases) EXPECT_EQ(hit({c.x, c.y}), c.want) << "(" << c.x << "," << c.y << ")";
}

constexpr auto kNone = std::nullopt;

TEST(SalesHits, TitleBandSplitAt235) {
    expectHits<TitleChoice>(titleHit, {
                                          {200, 160, TitleChoice::Start},  // the corners count
                                          {440, 310, TitleChoice::Rules},
                                          {320, 234, TitleChoice::Start},  // the gap, split
                                          {320, 235, TitleChoice::Rules},
                                          {199, 200, kNone},
                                          {441, 200, kNone},
                                          {320, 159, kNone},
                                          {320, 311, kNone},
                                      });
}

TEST(SalesHits, SetupBoxesTakeTheirSidesButNotTheirTopsAndBottoms) {
    using enum PlayerSetup;
    expectHits<PlayerSetup>(setupHit, {
                                          {60, 150, PersonComputer},
                                          {380, 150, PersonComputer},
                                          {59, 150, kNone},
                                          {381, 150, kNone},
                                          {200, 132, kNone},
                                          {200, 133, PersonComputer},
                                          {200, 173, PersonComputer},
                                          {200, 174, kNone},
                                          {200, 178, kNone},  // between the first two boxes
                                          {200, 183, ComputerPerson},
                                          {200, 250, PersonPerson},
                                          {200, 323, ComputerComputer},
                                          {200, 324, kNone},
                                      });
}

TEST(SalesHits, StrengthAndRoundsColumnsTakeTheirBorders) {
    expectHits<int>(strengthHit, {
                                     {452, 85, 0},  // the box labelled 9: handicap 0
                                     {552, 113, 0},
                                     {451, 100, kNone},
                                     {553, 100, kNone},
                                     {500, 84, kNone},
                                     {500, 117, kNone},  // between boxes
                                     {500, 121, 1},
                                     {500, 401, 8},  // the box labelled 1
                                     {500, 402, kNone},
                                 });
    expectHits<int>(roundsHit, {
                                   {180, 85, 5},
                                   {275, 121, 9},
                                   {227, 250, 21},
                                   {275, 401, 37},
                                   {179, 100, kNone},
                                   {276, 100, kNone},
                                   {227, 84, kNone},
                                   {227, 117, kNone},
                                   {227, 402, kNone},
                               });
}

TEST(SalesHits, PowerQuestionSplitAt215) {
    expectHits<bool>(powerHit, {
                                   {390, 150, true},
                                   {510, 280, false},
                                   {450, 214, true},  // the gap, split
                                   {450, 215, false},
                                   {389, 200, kNone},
                                   {511, 200, kNone},
                                   {450, 149, kNone},
                                   {450, 281, kNone},
                               });
}

TEST(SalesHits, ReplayBoxesWithTheirBorders) {
    expectHits<Replay>([](Click c) { return replayHit(kReplay, c); }, {
                                      {470, 276, Replay::Yes},
                                      {574, 316, Replay::Yes},
                                      {470, 336, Replay::No},
                                      {574, 376, Replay::No},
                                      {469, 296, kNone},
                                      {575, 296, kNone},
                                      {520, 275, kNone},
                                      {520, 317, kNone},
                                      {520, 326, kNone},  // between the boxes
                                      {520, 335, kNone},
                                      {520, 377, kNone},
                                  });
}

// Inside the grid's left, top and right lines; a line between two states belongs to the
// state right of it or above it; the other's office and an own office of size 3 are closed.
TEST(SalesHits, MapStatesAndWhetherTheyAreOpen) {
    const SalesGame g = testing::gameFrom({"B3 R1 . . . .", ". b . . . .", ". . . . . .", ". . . . . .", ". . . . . .",
                                           ". . . . . r"});
    struct MapCase {
        int p, x, y;
        std::optional<MapClick> want;
    } cases[] = {
        {kBluePlayer, 8, 200, kNone},
        {kBluePlayer, 9, 200, MapClick{{0, 2}, true}},
        {kBluePlayer, 391, 200, MapClick{{5, 2}, true}},
        {kBluePlayer, 392, 200, kNone},
        {kBluePlayer, 200, 1, kNone},
        {kBluePlayer, 200, 2, MapClick{{3, 0}, true}},
        {kBluePlayer, 431, 430, kNone},  // the side panel
        {kBluePlayer, 390, 431, MapClick{{5, 5}, true}},  // the canvas's last row counts
        {kBluePlayer, 71, 71, MapClick{{0, 0}, false}},   // an own office of size 3
        {kRedPlayer, 71, 71, MapClick{{0, 0}, false}},    // the other's office
        {kBluePlayer, 72, 71, MapClick{{1, 0}, false}},
        {kRedPlayer, 72, 71, MapClick{{1, 0}, true}},  // an own office that may grow
        {kRedPlayer, 72, 72, MapClick{{1, 1}, true}},  // the other's monopoly is open
    };
    for (const MapCase& c : cases) EXPECT_EQ(mapHit(g, c.p, {c.x, c.y}), c.want) << c.p << " at (" << c.x << "," << c.y << ")";
}

}  // namespace
}  // namespace tessaro::sales
