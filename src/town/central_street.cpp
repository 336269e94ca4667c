/*
 * A street view with three side-by-side exits, to the barber's, the bar and E123SALON.
 */
#include "room/room.h"

namespace malasuerte {

void E117HUBCENTRAL(Room& room) {
    room.exit(topLeft(0, 70, 119, 130), Scene::E118BARBERIA);
    room.exit(topLeft(120, 40, 240, 160), Scene::E122EBAR);
    room.exit(topLeft(370, 40, 110, 160), Scene::E123SALON);
    room.backArrow(Scene::E112HUBHOTEL);
}

}  // namespace malasuerte
