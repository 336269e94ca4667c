/*
 * A street with three exits; the bars drawn over the bank's side show only until pbancoa is set.
 */
#include "room/room.h"

namespace malasuerte {

void E105HUBD(Room& room) {
    room.picture("e105barras.png", centred(90.125, 148.875, 37, 53)).show(!room.has(Flag::pbancoa));
    room.exit(topLeft(0, 20, 160, 180), Scene::E110BANCO);
    room.exit(topLeft(160, 0, 105, 231), Scene::E112HUBHOTEL);
    room.exit(topLeft(266, 0, 209, 255), Scene::E106COMISARIA);
    room.backArrow(Scene::E103HUB);
}

}  // namespace malasuerte
