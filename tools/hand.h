#pragma once

#include <algorithm>
#include <stdexcept>

#include "shell/game.h"

namespace malasuerte {

/// Plays a game as a finger does, on a clock that it turns itself.
class Hand {
public:
    static constexpr Point bag{43, 285};

    explicit Hand(Game& game) : game_(game) {}

    void wait(Ms time) const { game_.stage.timeline.advance(time); }
    void touch(Phase phase, Point at) const { game_.stage.touch(phase, at); }

    void tap(Point at) const {
        touch(Phase::Began, at);
        touch(Phase::Ended, at);
    }

    /// Moves in one step for each frame of `time`, and then lifts.
    void drag(Point from, Point to, Ms time = 200ms) const {
        const auto steps = std::max<Ms::rep>(time / Timeline::frameTime, 1);
        touch(Phase::Began, from);
        for (int step = 1; step <= steps; ++step) {
            touch(Phase::Moved, from + (to - from) * (step / static_cast<double>(steps)));
            wait(Timeline::frameTime);
        }
        touch(Phase::Ended, to);
    }

    /// Opens the bar afresh, on its first page.
    void openBar() const {
        if (game_.hud.barOpen()) tap(bag);
        tap(bag);
        wait(200ms);
    }

    /// Leafs through the bar to the item and taps it.
    void select(Item item) const {
        const auto& items = game_.inventario.items();
        const auto place = static_cast<int>(std::ranges::find(items, item) - items.begin());
        if (place == std::ssize(items)) throw std::logic_error(nameOf(item) + " is not in the bag");
        openBar();
        for (int page = 0; page < place / Inventario::perPage; ++page) tap({397, 288});
        tap({149.0 + 50 * (place % Inventario::perPage), 286});
    }

private:
    Game& game_;
};

}  // namespace malasuerte
