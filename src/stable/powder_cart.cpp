/*
 * Builds one room in which a bar raises the cart's door and brings the hidden fuse into view to be
 * taken.
 */
#include "room/room.h"

namespace malasuerte {

// The bar forces the cart's door up; the fuse lies behind it.
void E405CARRETA(Room& room) {
    const Object fuse = room.picture("e207mecha.png", centred(178, 143, 71, 71)).transparent();
    const Object door = room.picture("e405puerta.png", centred(168.12, 119, 113, 122));
    room.picture("e405barra.png", centred(203.25, 94.75, 17, 65));
    room.picture("e405cpuerta.jpg", centred(161.25, 16.25, 133, 97));
    // The last stop, 119, is the door's resting height, so repeated refusals leave it where it
    // began.
    const Action jolt = [=] { door.through({{.y = 117}, {.y = 120}, {.y = 119}}, 50ms); };
    // The fuse is fully visible after 200ms, while the door needs 1500ms to travel from y 119 up
    // to 60.
    room.itemUse(door, {.flag = Flag::carretaa,
                        .item = Item::barra,
                        .fate = Fate::KeptSelected,
                        .sound = SItem,
                        .reveal = {.pictures = fuse, .time = 200ms},
                        .moves = {{.picture = door, .to = {.x = 162, .y = 60}, .time = 1500ms, .easing = inBounce}},
                        .refusal = {Text::t405a, "ArmarioCerrado.wav", jolt}});
    room.pickUp(fuse, Flag::mechat, Item::mecha);
    room.backArrow(Scene::E401ESTABLO);
}

}  // namespace malasuerte
