/*
 * A street with two adjoining exits, to E125HERRERO and E127HUBI.
 */
#include "room/room.h"

namespace malasuerte {

void E124IZQUIERDA(Room& room) {
    room.exit(topLeft(0, 41, 242, 179), Scene::E125HERRERO);
    room.exit(topLeft(242, 41, 200, 179), Scene::E127HUBI);
    room.backArrow(Scene::E103HUB);
}

}  // namespace malasuerte
