/*
 * Builds two rooms, one behind the other: a house front whose locked door opens into an interior
 * that holds an item and a clue. The back arrows retrace that path one room at a time, out to the
 * street.
 */
#include "room/room.h"

namespace malasuerte {

void E219CASAC(Room& room) {
    const Object open = room.picture("e219abierto.jpg", centred(333.87, 181.25, 77, 151));
    room.swingDoor(room.hotspot("door", topLeft(285, 90, 100, 180)), open, Scene::E220ICASAC,
                   {.lockedUntil = Flag::ptallera, .key = Item::llaveo, .enterOnlyWideOpen = true});
    room.backArrow(Scene::E212HUBC);
}

// A luggage ticket on the wall has the right suitcase's number.
void E220ICASAC(Room& room) {
    room.pickUp(room.picture("e220disco.png", centred(168.125, 251.625, 52, 57)), Flag::discot, Item::disco);
    room.clueSpot(topLeft(70, 15, 100, 120), Flag::pista04, Text::t116d);
    room.backArrow(Scene::E219CASAC);
}

}  // namespace malasuerte
