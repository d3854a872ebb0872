// Events, pauses, keys and random numbers through the services.
#include <gtest/gtest.h>

#include <set>

#include "screen/window/headless.h"
#include "screen/services.h"

namespace tessaro {
namespace {

TEST(Events, APressWhileTheEventIsOffIsNeverDeliveredLater) {
    HeadlessScreen hs;
    int handled = 0;
    setClickHandler([&] { disableClick(); ++handled; });
    hs.backend.click(10, 20);
    pollKey();  // lets the press through while the click event is off
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(lastPressX(), 10);
    EXPECT_EQ(lastPressY(), 20);
    enableClick();
    hs.backend.click(30, 40);
    pollKey();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(lastPressX(), 30);
    hs.backend.click(50, 60);  // the handler switched the event off
    pollKey();
    EXPECT_EQ(handled, 1);
}

TEST(Events, NoHandlerRunsDuringAPause) {
    HeadlessScreen hs;
    int clicks = 0, f10s = 0;
    setClickHandler([&] { ++clicks; });
    setF10Handler([&] { ++f10s; });
    enableClick();
    enableF10();
    hs.backend.duringPause({Event::press(5, 6), Event::f10(), Event::keyPress('7')});
    pause(30);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(lastPressX(), 5);
    EXPECT_EQ(f10s, 1);  // F10 waits for the pause to end, then runs
    EXPECT_EQ(pollKey(), "7");
    hs.backend.duringPause({Event::close()});
    EXPECT_THROW(pause(1), ProgramExit);
}

// The F10 screen answers only keys pressed after the F10 that opened it: a digit typed
// long before, while nothing read keys, never changes a setting.
TEST(Events, F10TakesOnlyKeysPressedAfterIt) {
    struct Case {
        const char* what;
        std::vector<Event> atWaits, duringPause;
        std::string seen;  // the queue as the F10 handler finds it
    };
    const Case cases[] = {
        {"a digit before F10", {Event::keyPress('2'), Event::f10()}, {}, ""},
        {"two before F10", {Event::keyPress('9'), Event::keyPress('9'), Event::f10()}, {}, ""},
        {"F10 and keys during a pause", {}, {Event::f10(), Event::keyPress('3'), Event::keyPress('1')}, "31"},
        {"a key before the pause, F10 in it", {Event::keyPress('1')}, {Event::keyPress('5'), Event::f10(), Event::keyPress('4')}, "4"},
        {"two F10 in a pause", {}, {Event::keyPress('5'), Event::f10(), Event::keyPress('6'), Event::f10(), Event::keyPress('7')}, "67"},
    };
    for (const Case& c : cases) {
        HeadlessScreen hs;
        std::vector<std::string> seen;
        setF10Handler([&] { seen.push_back(screen().keyQueue); });
        enableF10();
        for (const Event& ev : c.atWaits) hs.backend.push(ev);
        for (std::size_t i = 0; i < c.atWaits.size(); ++i) screen().waitAndDispatch(0);
        if (!c.duringPause.empty()) {
            for (const Event& ev : c.duringPause) hs.backend.duringPause({ev});
            pause(10);
        }
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0], c.seen) << c.what;
    }
    // Without F10 the queue keeps its keys for whoever reads them.
    HeadlessScreen hs;
    hs.backend.script({Event::keyPress('8'), Event::keyPress('9')});
    EXPECT_EQ(pollKey(), "8");
    EXPECT_EQ(pollKey(), "9");
}

TEST(Events, F10RunsOnlyWhileOn) {
    HeadlessScreen hs;
    int f10s = 0;
    setF10Handler([&] { ++f10s; });
    hs.backend.push(Event::f10());
    pollKey();
    EXPECT_EQ(f10s, 0);
    enableF10();
    hs.backend.push(Event::f10());
    pollKey();
    EXPECT_EQ(f10s, 1);
    // Inside the handler a second F10 does not start it again.
    setF10Handler([&] { ++f10s; hs.backend.push(Event::f10()); pollKey(); });
    hs.backend.push(Event::f10());
    pollKey();
    EXPECT_EQ(f10s, 2);
}

TEST(Events, ClosingTheWindowEndsTheProgram) {
    HeadlessScreen hs;
    EXPECT_TRUE(hs.run([] { for (;;) pollKey(); }));
    EXPECT_FALSE(hs.run([] {}));
}

// What comes before the key (a click, a repaint) is handled on the way, the key queued
// first is the one returned, and a key already queued is returned without a wait.
TEST(Keys, WaitKeyTakesEventsUntilAKeyIsQueued) {
    HeadlessScreen hs;
    int clicks = 0;
    setClickHandler([&] { ++clicks; });
    enableClick();
    hs.backend.script({Event::press(1, 2), Event::expose(), Event::keyPress('4'), Event::keyPress('5')});
    EXPECT_EQ(waitKey(), "4");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hs.backend.waits(), 3);
    screen().waitAndDispatch(0);
    EXPECT_EQ(waitKey(), "5");
    EXPECT_EQ(hs.backend.waits(), 4);
    EXPECT_TRUE(hs.run([] { waitKey(); }));  // the window closing ends the wait
}

TEST(Keys, QueueHolds255OldestFirst) {
    HeadlessScreen hs;
    for (int i = 0; i < 256; ++i) hs.backend.key(static_cast<char>('0' + i % 10));
    // Each empty poll takes one event; fill the queue without taking any out.
    for (int i = 0; i < 256; ++i) hs.screen().waitAndDispatch(0);
    EXPECT_EQ(hs.screen().keyQueue.size(), 255u);
    EXPECT_EQ(hs.backend.beeps(), 1);
    EXPECT_EQ(pollKey(), "0");
    EXPECT_EQ(pollKey(), "1");
    EXPECT_EQ(keyValue("7"), 7);
    EXPECT_EQ(keyValue("a"), 0);
    EXPECT_EQ(keyValue(""), 0);
}

TEST(Pause, VirtualClockRecordsEveryPause) {
    HeadlessScreen hs;
    pause(30);
    pause(0);
    pause(80);
    EXPECT_EQ(hs.backend.pauses(), (std::vector<int>{30, 80}));
    EXPECT_EQ(hs.backend.clockMs(), 1100);
    EXPECT_EQ(hs.backend.waits(), 0);  // a pause takes no scripted input
}

TEST(Pause, UnrecordedPausesKeepNoLogButRunTheClock) {
    HeadlessScreen hs;
    pause(30);
    hs.backend.recordPauses(false);
    pause(80);
    pause(20);
    EXPECT_TRUE(hs.backend.pauses().empty());
    EXPECT_EQ(hs.backend.clockMs(), 1300);
}

TEST(Present, OnlyWhenSomethingChanged) {
    HeadlessScreen hs;
    hs.backend.script({Event::keyPress('a'), Event::keyPress('b'), Event::keyPress('c')});
    hs.screen().waitAndDispatch(0);
    hs.screen().waitAndDispatch(0);
    EXPECT_EQ(hs.backend.presents(), 1);
    drawLine(0, 0, 5, 5, kWhite);
    hs.screen().waitAndDispatch(0);
    EXPECT_EQ(hs.backend.presents(), 2);
}

// Each frame hands over what changed since the last one; a repaint asks for everything.
TEST(Present, WhatChangedSinceTheLastFrame) {
    HeadlessScreen hs;
    std::vector<Damage> frames;
    hs.backend.setOnPresent([&](const Canvas&, const Damage& d) { frames.push_back(d); });
    hs.backend.script({Event::keyPress('a'), Event::expose(), Event::keyPress('b'), Event::keyPress('c')});
    hs.screen().waitAndDispatch(0);  // the first frame: all of it
    drawLine(0, 0, 5, 5, kWhite);
    moveCursor(20, 5);
    printText({"AB"});
    hs.screen().waitAndDispatch(0);  // presents the line and the text, then the expose
    hs.screen().waitAndDispatch(0);
    drawLine(-9, -9, -1, -1, kWhite);  // off the canvas: no frame
    hs.screen().waitAndDispatch(0);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0].isEverything());
    ASSERT_EQ(frames[1].rects().size(), 2u);
    EXPECT_TRUE((frames[1].rects()[0] == PixelRect{0, 0, 6, 6}));
    EXPECT_TRUE((frames[1].rects()[1] == PixelRect{160, 90, 16, 18}));
    EXPECT_TRUE(frames[2].isEverything());
}

TEST(RandomNumbers, SeededScriptedAndUniform) {
    HeadlessScreen hs;
    seedRandom(42);
    const double a = randomFraction(), b = randomFraction();
    seedRandom(42);
    EXPECT_EQ(randomFraction(), a);
    EXPECT_EQ(randomFraction(), b);
    programRandom().script({0.25, 0.0});
    EXPECT_EQ(randomFraction(), 0.25);
    EXPECT_EQ(randomFraction(), 0.0);
    // Ten buckets, 100000 draws: each near 10000, all in [0,1).
    std::vector<int> buckets(10);
    for (int i = 0; i < 100000; ++i) {
        const double f = randomFraction();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        ++buckets[static_cast<int>(f * 10)];
    }
    for (int n : buckets) EXPECT_NEAR(n, 10000, 500);
    // Every start-up second gives its own game: no seed's sequence is another's, shifted.
    std::set<double> draws;
    for (int s = 0; s < 60; ++s) {
        seedRandom(s);
        for (int i = 0; i < 4; ++i) draws.insert(randomFraction());
    }
    EXPECT_EQ(draws.size(), 240u);
}

}  // namespace
}  // namespace tessaro
