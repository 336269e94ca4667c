/*
 * Joins the wagon, the cabin and the houses through one hub, and offers the shears, a letter and
 * the crucible inside. Back arrows retrace the path to the stable yard.
 */
#include "room/room.h"

namespace malasuerte {

void E406HUBVAGON(Room& room) {
    room.exit(topLeft(0, 10, 170, 180), Scene::E407VAGON);
    room.exit(topLeft(170, 30, 160, 155), Scene::E410HUBCASAS);
    room.exit(topLeft(330, 10, 148, 180), Scene::E408CABANA);
    room.backArrow(Scene::E401ESTABLO);
}

void E407VAGON(Room& room) {
    room.pickUp(room.picture("e407cizalla.png", centred(319.75, 196.125, 31, 62)), Flag::cizallat, Item::cizalla);
    room.letter(centred(130, 220, 80, 50), Scene::POP04);
    room.backArrow(Scene::E406HUBVAGON);
}

void E408CABANA(Room& room) {
    const Object open = room.picture("e408abierto.png", centred(214.25, 176.75, 72, 187));
    // This door names no flag or key, so it has no lock; entering still waits until it is wide
    // open.
    room.swingDoor(room.hotspot("door", topLeft(160, 80, 100, 180)), open, Scene::E409ICABANA,
                   {.enterOnlyWideOpen = true});
    room.backArrow(Scene::E406HUBVAGON);
}

void E409ICABANA(Room& room) {
    room.pickUp(room.picture("e409crisol.png", centred(356.12, 267.87, 46, 74)), Flag::crisolt, Item::crisol);
    room.backArrow(Scene::E408CABANA);
}

}  // namespace malasuerte
