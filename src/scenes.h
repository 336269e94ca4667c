#pragma once

#include "shell/game.h"

namespace malasuerte {

/// Builds any scene by calling the function that bears its name.
std::unique_ptr<View> buildScene(Game& game, Scene scene, const Object& parent);

}  // namespace malasuerte
