/*
 * Builds the gates and what lies behind them: cutting the chain sets a flag and fades the chain,
 * and its disappearance frees the door to the second room.
 */
#include "room/room.h"

namespace malasuerte {

// The bolt cutters take the chain off the gates.
void E205PORTONES(Room& room) {
    const Object chain = room.picture("e205cadena.png", centred(256, 151.37, 55, 26));
    const Object open = room.picture("e205abierto.jpg", centred(309.87, 167.12, 137, 210));
    const Object gate = room.hotspot("gate", topLeft(120, 40, 240, 200));
    const Action clank = [=] {
        chain.through({{.y = 149.37, .rotation = -3}, {.y = 151.37, .rotation = 3}}, 100ms);
        // Three swings of 200 ms from 300 ms on end at 900, just when the last move brings the
        // chain back to rest. Changing one time means changing the other.
        chain.through({{.rotation = -3}, {.rotation = 3}, {.rotation = -3}}, 200ms, 300ms)
            .to({.rotation = 0}, 100ms, 900ms);
    };
    room.itemUse(gate, {.flag = Flag::portonca,
                        .item = Item::cizalla,
                        .fate = Fate::Kept,
                        .sound = SItem,
                        .conceal = {.pictures = chain},
                        .moves = {{.picture = chain, .to = {.y = 175}, .time = 500ms}},
                        .effect = [&room] { room.play("CortarMachete.wav"); },
                        .refusal = {Text::t205a, "Cadenas.wav", clank}});
    // Waits for the chain to have vanished completely, so the gates cannot swing open while it is
    // still falling.
    room.swingDoor(gate, open, Scene::E206IPORTON, {.when = [=] { return chain.alpha() == 0; }});
    room.backArrow(Scene::E204HUB);
}

void E206IPORTON(Room& room) {
    room.pickUp(room.picture("e206aceite.png", centred(361.62, 115.25, 51, 60)), Flag::aceitet, Item::aceite);
    room.pickUp(room.picture("e206martillo.png", centred(227.375, 233.625, 63, 32)), Flag::martillot, Item::martillo);
    room.backArrow(Scene::E205PORTONES);
}

}  // namespace malasuerte
