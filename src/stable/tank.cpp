/*
 * Builds the tank room, where fitting the pipe sets the tuberiac flag that the stable's pump
 * checks before it gives water.
 */
#include "room/room.h"

namespace malasuerte {

// The pipe closes the gap between the tank and the stable's pump.
void E406TANQUE(Room& room) {
    const Object pipe = room.picture("e406tubo.png", centred(342, 242, 32, 27)).transparent();
    const Object valve = room.picture("e406valvula.png", centred(334.37, 170.87, 41, 41));
    room.pickUp(room.picture("e406botellon.png", centred(83.125, 171.75, 77, 44)), Flag::botellont, Item::botellon);
    // Turn and sound share a 500ms delay, so they start together, after the pipe's 200ms fade has
    // ended.
    const Action openValve = [=, &room] {
        valve.to({.rotation = 360}, 1500ms, 500ms);
        room.playAfter(500ms, "GirarValvula.wav");
    };
    // Outlet and valve are both targets, so the pipe may be used on either.
    room.itemUse({room.hotspot("outlet", topLeft(315, 215, 60, 50)), valve},
                 {.flag = Flag::tuberiac,
                  .item = Item::tuberia,
                  .sound = SItem,
                  .reveal = {.pictures = pipe, .time = 200ms},
                  .effect = openValve,
                  .refusal = {Text::t406a, "ColocarMetal.wav", rattle(valve, 15, 200ms)}});
    room.backArrow(Scene::E401ESTABLO);
}

}  // namespace malasuerte
