/*
 * Sets up a cave room where using the blower on the wall brings out a hidden carving, with a cloud
 * of dust and a noted clue.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {

// The blower clears the dust from a carving that pairs each mailbox with its animal.
void E303GRUTA(Room& room) {
    // Placed from the start but transparent; the item use below reveals it over 5000ms.
    const Object carving = room.picture("e303descubierto.jpg", centred(377.75, 105.125, 159, 98)).transparent();
    const auto cloud =
        room.emitter({.at = {372, 88}, .scale = 0.6, .emissions = {{dust({Birthplace::line, 60}), 6, 1000ms}}});
    room.exit(topLeft(30, 95, 220, 205), Scene::E304HUBGRUTA);
    // Runs when the item is used, after this function has returned, so it keeps its own copy of
    // `cloud` and refers to the room, which has to outlive it.
    const Action blow = [=, &room] {
        cloud->start();
        room.game.noteClue(Flag::pista10);
    };
    room.itemUse(room.hotspot("wall", topLeft(276, 20, 184, 160)), {.flag = Flag::codigor,
                                                                    .item = Item::soplador,
                                                                    .fate = Fate::KeptSelected,
                                                                    .sound = SItem,
                                                                    .reveal = {.pictures = carving, .time = 5000ms},
                                                                    .effect = blow,
                                                                    .refusal = {Text::t303a}});
    room.backArrow(Scene::E302EGRUTA);
}

}  // namespace malasuerte
