/*
 * Builds the cabin's front and its inside as two rooms, where the flag set by clearing the door in
 * the first opens the way to the second.
 */
#include "room/room.h"

namespace malasuerte {

// The planks over the door are too much for the bar, but not for the axe.
void E210CABANA(Room& room) {
    const Object planks = room.picture("e210maderos.png", centred(297.875, 180, 103, 125));
    room.itemUse(planks, {.flag = Flag::maderosa,
                          .item = Item::hacha,
                          .sound = "CortarMadera.wav",
                          .conceal = {.pictures = planks, .time = 1000ms},
                          .refusal = {Text::t210a, "MoverMadera.wav", shakeY(planks, -2, 100ms)},
                          .nearMisses = {{Item::barra, {Text::t210b, "MoverMadera.wav"}}}});
    // Tied to the flag that the axe sets above, so the way in stays shut until the planks are
    // dealt with, and is open on later visits.
    room.exit(topLeft(210, 45, 160, 240), Scene::E211ICABANA, room.once(Flag::maderosa));
    room.backArrow(Scene::E204HUB);
}

void E211ICABANA(Room& room) {
    room.pickUp(room.picture("e211madera.png", centred(222.625, 117.5, 70, 51)), Flag::maderot, Item::maderac);
    room.pickUp(room.picture("e211ploea.png", centred(319.5, 43, 73, 89)), Flag::poleat, Item::polea);
    room.backArrow(Scene::E210CABANA);
}

}  // namespace malasuerte
