#pragma once
// Playing by keys in tests: the keys that take the keyboard's focus to a target, found the
// way a person would try them, and what the arrows reach from a target.
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "screen/focus.h"

namespace tessaro::testing {

constexpr Event::Nav kArrows[] = {Event::Nav::Left, Event::Nav::Right, Event::Nav::Up, Event::Nav::Down};
constexpr Event::Nav kMoves[] = {Event::Nav::Left, Event::Nav::Right,    Event::Nav::Up,   Event::Nav::Down,
                                 Event::Nav::Next, Event::Nav::Previous, Event::Nav::First};

namespace keys_detail {
using State = std::tuple<int, int, int>;  // index, anchor x, anchor y
inline State stateOf(const FocusPlace& f) { return {f.index, f.anchor.x, f.anchor.y}; }
}  // namespace keys_detail

// The fewest of `moves` that take the focus from `from` to target `goal`; empty when it is
// there already or cannot get there (see reaches()).
inline std::vector<Event::Nav> keysTo(std::span<const FocusTarget> targets, FocusPlace from, int goal,
                                      std::span<const Event::Nav> moves = kMoves) {
    using keys_detail::State;
    std::map<State, std::pair<State, Event::Nav>> cameFrom;
    std::vector<FocusPlace> queue{from};
    cameFrom[keys_detail::stateOf(from)] = {keys_detail::stateOf(from), Event::Nav::Activate};
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const FocusPlace at = queue[q];
        if (at.index == goal) {
            std::vector<Event::Nav> path;
            for (State s = keys_detail::stateOf(at); s != keys_detail::stateOf(from);) {
                const auto& [prev, key] = cameFrom[s];
                path.insert(path.begin(), key);
                s = prev;
            }
            return path;
        }
        for (Event::Nav key : moves) {
            const FocusPlace next = moveFocus(targets, at, key);
            if (cameFrom.emplace(keys_detail::stateOf(next), std::pair{keys_detail::stateOf(at), key}).second)
                queue.push_back(next);
        }
    }
    return {};
}

// The targets that `moves` reach from `from`, `from` included.
inline std::set<int> reaches(std::span<const FocusTarget> targets, FocusPlace from,
                             std::span<const Event::Nav> moves) {
    std::set<keys_detail::State> seen{keys_detail::stateOf(from)};
    std::vector<FocusPlace> queue{from};
    std::set<int> reached;
    for (std::size_t q = 0; q < queue.size(); ++q) {
        reached.insert(queue[q].index);
        for (Event::Nav key : moves) {
            const FocusPlace next = moveFocus(targets, queue[q], key);
            if (seen.insert(keys_detail::stateOf(next)).second) queue.push_back(next);
        }
    }
    return reached;
}

}  // namespace tessaro::testing
