/*
 * Two rooms, the barber's front and its inside, joined by a swinging door and a back arrow.
 * Inside, using the key swaps the closed cabinet's picture for the scissors, which can then be
 * picked up.
 */
#include "room/room.h"

namespace malasuerte {

void E118BARBERIA(Room& room) {
    const Object open = room.picture("e118abierto.jpg", centred(238.37, 181.5, 82, 189));
    room.swingDoor(room.hotspot("door", topLeft(190, 85, 97, 210)), open, Scene::E119IBARBERIA);
    room.backArrow(Scene::E117HUBCENTRAL);
}

// The small key opens the cabinet with the scissors.
void E119IBARBERIA(Room& room) {
    const Object cabinet = room.picture("e119cerrado.jpg", centred(198.12, 132.25, 77, 116));
    const Object scissors = room.picture("e119tijeras.png", centred(175.75, 100.625, 27, 41)).transparent();
    room.itemUse(cabinet, {.flag = Flag::cajonba,
                           .item = Item::llavep,
                           .sound = SItem,
                           .reveal = {.pictures = scissors},
                           .conceal = {.pictures = cabinet},
                           .refusal = {Text::cerrada, "CajaCerrada.wav"}});
    // Taking the scissors has its own flag, apart from the cabinet's, so the cabinet can stand
    // open with the scissors still in it.
    room.pickUp(scissors, Flag::tijerast, Item::tijeras);
    room.remark(room.hotspot("right side", topLeft(258, 0, 223, 300)), Text::t119a);
    room.backArrow(Scene::E118BARBERIA);
}

}  // namespace malasuerte
