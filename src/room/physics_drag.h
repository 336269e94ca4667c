#pragma once

#include "engine/physics.h"

namespace malasuerte {

/// Makes a piece a body that the finger drives along its lane: at full speed towards the side of the touch's start on
/// which the finger is, however near. A piece that is not dynamic at rest stops where it is let go.
void addDraggable(const std::shared_ptr<World>& world, const Object& piece, const BodySettings& settings, double speed,
                  Action released);

}  // namespace malasuerte
