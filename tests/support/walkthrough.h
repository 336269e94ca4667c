#pragma once

#include "support/player.h"

namespace malasuerte {

/// Something to do in one room.
struct Step {
    Scene room;
    std::function<void(const Player&)> act;
    std::optional<Item> used;  ///< the item that the step applies, and where
    Point at;
};

/// From the first room to the treasure, by touches alone.
const std::vector<Step>& walkthrough();

/// Starts a new game and reads the story, which ends in the first room.
void beginStory(Player& player);
/// Walks to the step's room, does it, and waits for what it sets off.
void perform(const Player& player, const Step& step);

/// The save record before each step, and after the last.
const std::vector<std::string>& recordsAlongWalkthrough();

}  // namespace malasuerte
