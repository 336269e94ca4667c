#pragma once

#include "support/player.h"

namespace malasuerte {

/// Walks to a room through exits, doors and back arrows. Throws if a way does not lead where it should.
void goTo(const Player& player, Scene room);

}  // namespace malasuerte
