/*
 * Links the houses to three rooms and back to the wagon camp, showing the open picture once
 * caballosr is set.
 */
#include "room/room.h"

namespace malasuerte {

void E410HUBCASAS(Room& room) {
    room.picture("e410abierto.png", centred(47.5, 145.75, 38, 30)).opaque(room.has(Flag::caballosr));
    room.exit(topLeft(0, 63, 130, 140), Scene::E414CARRETA);
    room.exit(topLeft(130, 41, 174, 160), Scene::E411CASALATON);
    room.exit(topLeft(310, 60, 170, 150), Scene::E413RUINAS);
    room.backArrow(Scene::E406HUBVAGON);
}

}  // namespace malasuerte
