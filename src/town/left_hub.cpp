/*
 * Three side-by-side exits lead to the snake's road, the warehouse and E201ENTRADA.
 */
#include "room/room.h"

namespace malasuerte {

void E127HUBI(Room& room) {
    room.exit(topLeft(0, 63, 140, 150), Scene::E131SALIDA);
    room.exit(topLeft(140, 20, 160, 220), Scene::E128BODEGA);
    room.exit(topLeft(300, 63, 185, 200), Scene::E201ENTRADA);
    room.backArrow(Scene::E124IZQUIERDA);
}

}  // namespace malasuerte
