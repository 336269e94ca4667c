#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"

namespace malasuerte {

/// Whatever is scheduled names its owner, and is dropped once the owner is gone.
using Lifetime = std::weak_ptr<const void>;

/// An owner that is nothing but a span of time.
class Span {
public:
    operator Lifetime() const { return token_; }
    void end() { token_.reset(); }
    /// Drops everything scheduled so far.
    void restart() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

/// Timers and transitions on a clock that moves only when told to. The outcome does not depend on the size of the
/// steps in which it is advanced.
class Timeline {
public:
    static constexpr Ms frameTime = 33ms;

    Ms now() const { return now_; }

    void after(Lifetime owner, Ms delay, Action action);
    /// Runs `step` on each frame for as long as it returns true.
    void eachFrame(const Lifetime& owner, std::function<bool()> step);
    /// Moves `value`, which must live as long as `owner`, from whatever it is once `delay` has passed. It ends
    /// exactly on `target`. Of overlapping transitions the newest shows, and the one that ends last decides.
    void transition(Lifetime owner, double& value, double target, Ms time, Ms delay, Easing easing);

    void advance(Ms elapsed);
    /// How long nothing is going to change; empty when nothing ever will.
    std::optional<Ms> idleTime() const;

    /// Has `watch` look at the game after every timer and every touch, when their handlers are over and nothing is
    /// half done.
    void afterEachStep(Action watch) { watch_ = std::move(watch); }
    void stepEnded() const {
        if (watch_) watch_();
    }

private:
    struct Timer {
        Lifetime owner;
        Action action;
    };
    struct Transition {
        Lifetime owner;
        double* value;
        double target;
        Ms start;
        Ms end;
        Easing easing;
        std::optional<double> from;
    };

    Ms untilNextFrame() const { return frameTime - now_ % frameTime; }
    std::optional<Ms> nextEvent() const;
    void applyTransitions();

    Ms now_ = 0ms;
    std::multimap<Ms, Timer> timers_;
    std::vector<Transition> transitions_;
    Action watch_;
};

}  // namespace malasuerte
