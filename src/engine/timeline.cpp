/*
 * Keeps timers and gradual changes of values on a clock that stands still between calls of
 * advance(). That method jumps from one event time to the next, brings the transitions up to that
 * moment and then runs the timers due, so an action sees the values of its own time. Owners are
 * held weakly, and a timer whose owner has expired is dropped without running.
 */
#include "engine/timeline.h"

#include <algorithm>

namespace malasuerte {

void Timeline::after(Lifetime owner, Ms delay, Action action) {
    timers_.emplace(now_ + delay, Timer{std::move(owner), std::move(action)});
}

void Timeline::eachFrame(const Lifetime& owner, std::function<bool()> step) {
    // The wait is never zero: at 40ms it is 26ms, and on a frame boundary such as 66ms it is the
    // full 33ms.
    after(owner, untilNextFrame(), [this, owner, step = std::move(step)] {
        if (step()) eachFrame(owner, step);
    });
}

void Timeline::transition(Lifetime owner, double& value, double target, Ms time, Ms delay, Easing easing) {
    const auto from = delay == 0ms ? std::optional(value) : std::nullopt;
    transitions_.push_back({std::move(owner), &value, target, now_ + delay, now_ + delay + time, easing, from});
}

void Timeline::advance(Ms elapsed) {
    const Ms goal = now_ + elapsed;
    for (auto next = nextEvent(); next && *next <= goal; next = nextEvent()) {
        now_ = *next;
        applyTransitions();
        while (!timers_.empty() && timers_.begin()->first <= now_) {
            // Taken out of the map before it runs, since the action may schedule more timers. A
            // new one without a delay still runs in this loop.
            const Timer timer = std::move(timers_.extract(timers_.begin()).mapped());
            if (timer.owner.expired()) continue;
            timer.action();
            stepEnded();
        }
    }
    now_ = goal;
    applyTransitions();
    std::erase_if(timers_, [](const auto& entry) { return entry.second.owner.expired(); });
}

std::optional<Ms> Timeline::idleTime() const {
    const auto next = nextEvent();
    if (!next) return std::nullopt;
    const bool moving = std::ranges::any_of(transitions_, [](const Transition& t) { return t.from.has_value(); });
    return moving ? std::min(*next - now_, untilNextFrame()) : *next - now_;
}

std::optional<Ms> Timeline::nextEvent() const {
    std::optional<Ms> next;
    if (!timers_.empty()) next = timers_.begin()->first;
    for (const Transition& t : transitions_) next = std::min(next.value_or(Ms::max()), t.from ? t.end : t.start);
    return next;
}

void Timeline::applyTransitions() {
    // Expired owners go first, because the value they vouched for may no longer exist.
    std::erase_if(transitions_, [](const Transition& t) { return t.owner.expired(); });
    for (const Transition& t : transitions_) {
        if (!t.from) continue;
        *t.value = now_ >= t.end
                       ? t.target
                       : std::lerp(*t.from, t.target, t.easing(seconds(now_ - t.start) / seconds(t.end - t.start)));
    }
    std::erase_if(transitions_, [this](const Transition& t) { return t.from && now_ >= t.end; });
    // Waiting transitions start only after the finished ones have written their targets, so a fade
    // in that begins when a fade out ends takes off from exactly where that one stopped.
    for (Transition& t : transitions_) {
        if (!t.from && now_ >= t.start) t.from = *t.value;
    }
}

}  // namespace malasuerte
