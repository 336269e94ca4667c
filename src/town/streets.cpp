/*
 * Joins the street screens to the places around them; the functions set out touch areas and the
 * way back. The one thing that changes is the bars in E105HUBD, which follow a flag.
 */
#include "room/room.h"

namespace malasuerte {

void E105HUBD(Room& room) {
    // The bars are drawn until Flag::pbancoa is set, which is checked as the screen is built.
    room.picture("e105barras.png", centred(90.125, 148.875, 37, 53)).show(!room.has(Flag::pbancoa));
    room.exit(topLeft(0, 20, 160, 180), Scene::E110BANCO);
    room.exit(topLeft(160, 0, 105, 231), Scene::E112HUBHOTEL);
    room.exit(topLeft(266, 0, 209, 255), Scene::E106COMISARIA);
    room.backArrow(Scene::E103HUB);
}

void E117HUBCENTRAL(Room& room) {
    room.exit(topLeft(0, 70, 119, 130), Scene::E118BARBERIA);
    room.exit(topLeft(120, 40, 240, 160), Scene::E122EBAR);
    room.exit(topLeft(370, 40, 110, 160), Scene::E123SALON);
    room.backArrow(Scene::E112HUBHOTEL);
}

void E124IZQUIERDA(Room& room) {
    room.exit(topLeft(0, 41, 242, 179), Scene::E125HERRERO);
    room.exit(topLeft(242, 41, 200, 179), Scene::E127HUBI);
    room.backArrow(Scene::E103HUB);
}

void E127HUBI(Room& room) {
    room.exit(topLeft(0, 63, 140, 150), Scene::E131SALIDA);
    room.exit(topLeft(140, 20, 160, 220), Scene::E128BODEGA);
    room.exit(topLeft(300, 63, 185, 200), Scene::E201ENTRADA);
    room.backArrow(Scene::E124IZQUIERDA);
}

}  // namespace malasuerte
