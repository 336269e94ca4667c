/*
 * Adds the piece to the physics world and steers its body from the piece's touch handler, which
 * moves it by velocity and calls `released` when the touch ends.
 */
#include "room/physics_drag.h"

namespace malasuerte {

void addDraggable(const std::shared_ptr<World>& world, const Object& piece, const BodySettings& settings, double speed,
                  Action released) {
    const World::Body body = world->add(piece, settings);
    const Point forward = settings.lane == Axis::X ? Point{1, 0} : Point{0, 1};
    const BodyType atRest = settings.type;
    // The handler may be copied, so the flag is shared between the copies.
    piece.onTouch([=, released = std::move(released), isFocus = std::make_shared<bool>()](const Touch& touch) {
        if (touch.phase == Phase::Began) {
            piece.captureTouch();
            *isFocus = true;
            world->setType(body, BodyType::Dynamic);
        } else if (*isFocus && touch.phase == Phase::Moved) {
            const Point travel = touch.at - touch.start;
            // On an X lane, a touch begun at 100 and now at 97 drives the body at -speed.
            world->setVelocity(body, forward * (travel.x * forward.x + travel.y * forward.y > 0 ? speed : -speed));
        } else if (*isFocus) {
            *isFocus = false;
            if (atRest != BodyType::Dynamic) world->setVelocity(body, {});
            world->setType(body, atRest);
            released();
        }
        return true;
    });
}

}  // namespace malasuerte
