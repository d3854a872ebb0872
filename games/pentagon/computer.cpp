#include "games/pentagon/computer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "screen/numbers/numbers.h"

namespace tessaro::pentagon {

namespace {

// A test passed with probability q: one fresh draw with 10 r > 10 (1 - q). The bound is
// rounded to its whole number, or 10 (1 - 0.8) would fall just short of 2.
bool chance(Random& rnd, double q) { return 10 * rnd.fraction() > std::round(10 * (1 - q)); }

int slotDraw(Random& rnd) { return static_cast<int>(intPart(9 * rnd.fraction())); }

}  // namespace

WorkingValues workingValues(const PentagonGame& g, int p) {
    WorkingValues v;
    for (int n = 1; n <= kRegions; ++n) {
        const int owner = g.region(n).owner;
        for (int k = 0; k < kSlots; ++k) {
            const int m = neighbour(n, k);
            if (m == 0) continue;
            const int other = g.region(m).owner;
            if (owner == p) {
                if (other != p) v.frontier[n] = true;
                if (other != p && other != kNeutral) v.threat[n] += g.region(m).soldiers;
            } else if (owner != kNeutral && other == p) {
                v.attack[n] += g.region(m).soldiers;
            }
        }
    }
    return v;
}

int chooseBase(const PentagonGame& g, int p, Random& rnd) {
    if (p == 1) {
        for (;;) {
            const int n = static_cast<int>(intPart(100 * rnd.fraction())) + 1;
            if (onMapEdge(n)) return n;
        }
    }
    int best = 0, bestScore = -1;
    int fallback = 0, fallbackScore = -1;  // ignores the minimum distance, never needed on this map
    for (int n = 1; n <= kRegions; ++n) {
        if (g.region(n).owner != kNeutral) continue;
        int score = 0;
        bool tooClose = false;
        for (int j = 1; j < p; ++j) {
            const int b = g.player(j).base;
            const int dc = columnOf(b) - columnOf(n), dr = rowOf(b) - rowOf(n);
            const int d2 = dc * dc + dr * dr;
            if (d2 < 10) tooClose = true;
            score += d2;
        }
        if (score > fallbackScore) fallback = n, fallbackScore = score;
        if (!tooClose && score > bestScore) best = n, bestScore = score;
    }
    return best != 0 ? best : fallback;
}

namespace {

// One computer movement phase; the working values stay as they were at its start.
class Mover {
public:
    Mover(PentagonGame& g, int p, Random& rnd, const MoveHooks& hooks)
        : g_(g), p_(p), rnd_(rnd), hooks_(hooks), v_(workingValues(g, p)) {}

    void run() {
        for (int s = 1; s <= kRegions; ++s) {
            if (g_.region(s).owner != p_) continue;
            sent_ = false;
            treat(s);
            if (sent_ && hooks_.regionDone) hooks_.regionDone(s);
        }
    }

private:
    int soldiers(int n) const { return g_.region(n).soldiers; }
    int owner(int n) const { return g_.region(n).owner; }
    bool enemy(int n) const { return owner(n) != p_ && owner(n) != kNeutral; }

    // Region s keeps at least one soldier: the computer never empties a region.
    void send(int s, int n, int k) {
        assert(owner(s) == p_ && isNeighbour(s, n) && k >= 1 && k < soldiers(s));
        g_.region(n).incoming += k;
        g_.region(s).soldiers -= k;
        sent_ = true;
        if (hooks_.sent) hooks_.sent(s, n, k);
    }

    // Sends from region s until it is finished: every pass starts again with the region's
    // soldiers as they now are.
    void treat(int s) {
        for (;;) {
            if (soldiers(s) < 2) return;  // the last soldier stays
            if (!v_.frontier[s]) return pushOutward(s);
            // The enemies around: how many, and their soldiers beyond what p has next to them.
            int surplus = 0, enemies = 0, lastEnemy = 0;
            for (int k = 0; k < kSlots; ++k) {
                const int n = neighbour(s, k);
                if (n == 0 || !enemy(n)) continue;
                surplus += std::max(0, soldiers(n) - v_.attack[n]);
                ++enemies;
                lastEnemy = n;
            }
            if (enemies == 0) {  // only neutral and own neighbours: take a neutral one
                if (attackNeutral(s)) continue;
            } else if (enemies == 1 && soldiers(s) >= soldiers(lastEnemy) + 2) {
                send(s, lastEnemy, soldiers(lastEnemy) + 1);  // one weaker enemy: a wave
                continue;
            }
            if (!holdOrReinforce(s, surplus)) return;
        }
    }

    // With no enemy neighbour: true when it sent the garrison + 1 (or all it can spare) to a
    // random neutral neighbour, false when the draws gave up.
    bool attackNeutral(int s) {
        for (;;) {
            const int n = neighbour(s, slotDraw(rnd_));
            if (n == 0) {
                if (50 * rnd_.fraction() > 1) continue;
                return false;
            }
            if (owner(n) == p_ || g_.region(n).incoming > soldiers(n)) continue;
            send(s, n, std::min(soldiers(n) + 1, soldiers(s) - 1));
            return true;
        }
    }

    // A frontier region that neither took a neutral neighbour nor sent a wave holds, feeds
    // its own neighbours or steps into weak foreign ones: true when it made a single step
    // and is treated again from the start.
    bool holdOrReinforce(int s, int surplus) {
        if (surplus > soldiers(s) - 2) return false;  // the enemies could take it: hold
        const bool threatened = v_.threat[s] > soldiers(s) - 2;
        if (chance(rnd_, 0.3) && threatened) return false;  // threatened: hold, sometimes
        // Reinforce an own neighbour; one weaker than its threat always.
        for (int k = 0; k < kSlots; ++k) {
            const int n = neighbour(s, k);
            if (n == 0 || owner(n) != p_) continue;
            const bool skip = chance(rnd_, 0.8);
            if (skip && soldiers(n) >= v_.threat[n]) continue;
            send(s, n, 1);
            return true;
        }
        // Attack, a soldier at a time while the enemies could not take s: neutral neighbours
        // with 2 or more fewer soldiers than s, and enemy ones that p's soldiers around them
        // outnumber by 3 or more.
        for (;;) {
            if (soldiers(s) < 2 || surplus > soldiers(s) - 2) return false;
            bool restarted = false;
            for (int k = 0; k < kSlots && !restarted; ++k) {
                const int n = neighbour(s, k);
                if (n == 0 || owner(n) == p_) continue;
                const bool candidate = (owner(n) == kNeutral && soldiers(n) < soldiers(s) - 1) ||
                                       v_.attack[n] - 3 >= soldiers(n);
                if (soldiers(s) < 2) return false;  // never the last soldier
                if (!candidate) continue;
                const bool skip = 10 * rnd_.fraction() > 8;
                if (skip && surplus > soldiers(s) - 2) continue;
                send(s, n, 1);
                restarted = g_.region(n).incoming <= soldiers(n);
            }
            if (!restarted) return false;
        }
    }

    // A region with no foreign neighbour streams its soldiers away from the base, one at a
    // time, until one is left.
    void pushOutward(int s) {
        assert(isRegion(g_.player(p_).base));  // steers by it
        for (;;) {
            if (soldiers(s) < 2 || v_.threat[s] > 0) return;
            // A step into a neutral neighbour, with probability 0.1 for each (a draw for
            // every neighbour, whoever holds it).
            bool stepped = false;
            for (int k = 0; k < kSlots && !stepped; ++k) {
                const int n = neighbour(s, k);
                if (n == 0) continue;
                const bool go = chance(rnd_, 0.1);
                if (go && owner(n) == kNeutral) {
                    send(s, n, 1);
                    stepped = true;
                }
            }
            if (stepped) continue;
            send(s, neighbour(s, outwardSlot(s)), 1);
        }
    }

    // The slot of the step outward: mostly the direction's main slot, else one of its two
    // side slots; an empty slot is drawn again, and rarely a random one is taken instead.
    int outwardSlot(int s) {
        const Direction d = outwardDirection(s);
        for (;;) {
            int slot = d.main;
            if (!chance(rnd_, 0.8)) slot = intPart(2 * rnd_.fraction()) == 0 ? d.side1 : d.side2;
            if (neighbour(s, slot) != 0) return slot;
            if (100 * rnd_.fraction() > 1) continue;
            for (;;) {
                const int k = slotDraw(rnd_);
                if (neighbour(s, k) != 0) return k;
            }
        }
    }

    struct Direction {
        int main, side1, side2;
    };

    // Away from the base (base[p], even once lost): left, right, up, down or diagonally.
    Direction outwardDirection(int s) const {
        const int base = g_.player(p_).base;
        const int bc = columnOf(base), br = rowOf(base);
        const int c = columnOf(s), r = rowOf(s);
        if (std::abs(br - r) <= 1) {
            if (c < bc || (c == bc && bc > 7)) return {kLeft, kUpLeft, kDownLeft};
            return {kRight, kUpRight, kDownRight};
        }
        if (std::abs(bc - c) <= 1) {
            if (r < br) return {kUp, kUpLeft, kUpRight};
            return {kDown, kDownLeft, kDownRight};
        }
        if (c < bc) {
            if (r <= br) return {kUpLeft, kLeft, kUp};
            return {kDownLeft, kLeft, kDown};
        }
        if (r <= br) return {kUpRight, kUp, kRight};
        return {kDownRight, kDown, kRight};
    }

    PentagonGame& g_;
    int p_;
    Random& rnd_;
    const MoveHooks& hooks_;
    const WorkingValues v_;
    bool sent_ = false;
};

}  // namespace

void moveComputer(PentagonGame& g, int p, Random& rnd, const MoveHooks& hooks) {
    assert(isPlayer(g, p) && !g.player(p).eliminated);
    Mover(g, p, rnd, hooks).run();
}

int chooseHireRegion(const PentagonGame& g, int p, Random& rnd) {
    const WorkingValues v = workingValues(g, p);
    int remembered = 0, lowest = 1000;
    for (int n = 1; n <= kRegions; ++n) {
        if (g.region(n).owner != p || !v.frontier[n]) continue;
        int foreign = 0;
        for (int k = 0; k < kSlots && foreign == 0; ++k) {
            const int m = neighbour(n, k);
            if (m != 0 && g.region(m).owner != p) foreign = m;
        }
        if (30 * rnd.fraction() > 29) return n;
        const double r1 = rnd.fraction(), r2 = rnd.fraction();
        const int there = g.region(foreign).soldiers;
        if (g.region(foreign).owner == kNeutral && 4 * r1 > there && 10 * r2 > 3 * there) return n;
        if (g.region(n).soldiers - v.threat[n] < lowest) {
            lowest = g.region(n).soldiers - v.threat[n];
            remembered = n;
        }
    }
    return remembered;
}

int chooseDismissRegion(const PentagonGame& g, int p, Random& rnd) {
    const WorkingValues v = workingValues(g, p);
    for (int n = 1; n <= kRegions; ++n)
        if (g.region(n).owner == p && !v.frontier[n] && g.region(n).soldiers >= 2) return n;
    bool any = false;
    for (int n = 1; n <= kRegions; ++n) any = any || g.region(n).owner == p;
    if (!any) return 0;
    for (int t = 99;; --t) {
        for (int n = 1; n <= kRegions; ++n) {
            if (g.region(n).owner != p) continue;
            const bool lonelyFrontier = v.frontier[n] && g.region(n).soldiers == 1;
            if (20 * rnd.fraction() > 1 && lonelyFrontier) continue;
            if (g.region(n).soldiers - v.threat[n] < t) continue;
            return n;
        }
    }
}

}  // namespace tessaro::pentagon
