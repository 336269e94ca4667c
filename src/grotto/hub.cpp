#include "room/room.h"

namespace malasuerte {

// A trail on the floor passes the four animals in the mailboxes' order.
void E304HUBGRUTA(Room& room) {
    room.clueSpot(topLeft(170, 130, 140, 100), Flag::pista11, Text::t304a);
    room.exit(topLeft(-10, 0, 180, 313), Scene::E305IZQUIERDA);
    room.exit(topLeft(310, 0, 180, 300), Scene::E308DERECHA);
    room.letter(centred(200, 295, 60, 35), Scene::POP10);
    room.backArrow(Scene::E303GRUTA);
}

}  // namespace malasuerte
