#pragma once

#include "support/player.h"

/// The touches that work each lock, right or wrong.
namespace malasuerte::work {

/// "i" or "d" for each bolt from the top.
void bolts(const Player& player, std::string_view directions);
void typewriter(const Player& player, std::string_view letters);
/// Runs of presses, in alternating directions and clockwise first.
void safeDial(const Player& player, const std::vector<int>& runs);
/// Full slides such as "3+ G-": the bar, and + for right or down.
void goldBars(const Player& player, const std::string& slides);
constexpr const char* goldBarSolution = "3+ 6- 8+ 7+ 2+ 1+ 5- G- 2+ 7- 8- 4+ 2+ 7+ 8+ 9+ G+ 5+ 1- 7- 6+ 3- 8- G+";
/// How many beads stay on the left of each row.
void abacus(const Player& player, const std::vector<int>& left);
void suitcase(const Player& player, const std::vector<int>& digits);
void piano(const Player& player, std::string_view keys);
/// Taps on the left, right and bottom dial.
void padlock(const Player& player, const std::vector<int>& taps);
/// `pictures` is the start of the bottles' file names.
void shelf(const Player& player, const std::string& pictures, const std::vector<int>& order);
void levers(const Player& player, std::string_view order);
void deskDials(const Player& player, const std::vector<int>& taps);
void mailboxes(const Player& player, std::string_view colours);
/// Brings the first `count` tiles home.
void tiles(const Player& player, int count = 12);

}  // namespace malasuerte::work
