#pragma once

#include <array>
#include <string_view>

/// The answer of every lock, for the rooms and for the art that shows their clues.
namespace malasuerte::answers {

/// Top to bottom: "i" to the left, "d" to the right.
inline constexpr std::string_view bolts = "iddid";
inline constexpr std::string_view typewriter = "quiver";
/// The three readings at which the dial changes direction, and the final stop.
inline constexpr std::array safe{98, 327, 163, 261};
/// The beads to the left, top row first.
inline constexpr std::array abacus{2, 4, 1, 3, 1, 2};
inline constexpr std::array leftSuitcase{4, 1, 7};
inline constexpr std::array rightSuitcase{8, 5, 2};
/// Keys, counted from the left.
inline constexpr std::string_view piano = "324131422";
/// Degrees of the left, right and bottom dial.
inline constexpr std::array padlock{270, 90, 180};
// The bottles' numbers from left to right.
inline constexpr std::array leftShelf{2, 5, 1, 6, 4, 3};
inline constexpr std::array middleShelf{5, 3, 6, 2, 4, 1};
inline constexpr std::array rightShelf{4, 1, 6, 3, 2, 5};
/// The levers are "a" to "d" from the left.
inline constexpr std::string_view levers = "bdca";
/// Degrees of the upper left, upper right, lower left and lower right dial.
inline constexpr std::array desk{135, 90, 45, 135};
/// Green, white, grey, red.
inline constexpr std::string_view mailboxes = "vbgr";

}  // namespace malasuerte::answers
