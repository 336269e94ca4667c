/*
 * Builds three linked rooms, from the locked door through the casting room to the furniture
 * beyond, with back arrows leading the same way out. Progress lives in flags and the inventory, so
 * the steps run in order: poured gold brings up the emblem, and the emblem picture then becomes
 * the target for the bucket.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {

void E411CASALATON(Room& room) {
    const Object open = room.picture("e411abierto.jpg", centred(207.875, 224.5, 74, 167));
    room.swingDoor(room.hotspot("door", topLeft(160, 125, 100, 180)), open, Scene::E412ICASA,
                   {.lockedUntil = Flag::platona, .key = Item::ganzua, .enterOnlyWideOpen = true});
    room.backArrow(Scene::E410HUBCASAS);
}

// Molten gold in the mould, and a bucket of water on that, make the emblem.
void E412ICASA(Room& room) {
    const Object emblem = room.picture("e412emblema.png", centred(258.375, 212.375, 55, 29)).transparent();
    room.pickUp(room.picture("e412botella.png", centred(399, 126.875, 27, 48)), Flag::botellaazt, Item::bverde);
    room.itemUse(room.hotspot("mould", centred(260, 230, 160, 80)), {.flag = Flag::orovm,
                                                                     .item = Item::fundido,
                                                                     .sound = SItem,
                                                                     .reveal = {.pictures = emblem, .time = 2000ms},
                                                                     .refusal = {Text::t412a}});
    // The emitter is created when this action is built, as the room is set up, so running the
    // action only has to start it.
    const Action quench = [&room, steam = room.emitter(fumes(0ms))] {
        room.play("sapagar.wav");
        steam->start();
        room.game.inventario.agregarItem(Item::emblema);
    };
    // The emblem starts transparent and takes 2000ms to appear, so water used after 1000ms finds
    // an alpha below 1 and the condition fails. Once it holds, the emblem waits 1000ms and fades
    // for 200ms, so it is gone after 1200ms.
    room.itemUse(emblem, {.flag = Flag::emblemat,
                          .item = Item::baldel,
                          .when = [=] { return emblem.alpha() == 1; },
                          .sound = SItem,
                          .conceal = {.pictures = emblem, .time = 200ms, .delay = 1000ms},
                          .message = Text::util,
                          .effect = quench,
                          .refusal = {Text::t412b}});
    room.sounds(room.exit(topLeft(140, 30, 120, 159), Scene::E413MUEBLE), "AbrirPuerta.wav");
    room.backArrow(Scene::E411CASALATON);
}

void E413MUEBLE(Room& room) {
    room.pickUp(room.picture("e413sombrilla.png", centred(110.125, 168.125, 146, 134)), Flag::sombrillat,
                Item::sombrilla);
    room.letter(centred(290, 95, 90, 50), Scene::POP06);
    room.backArrow(Scene::E412ICASA);
}

}  // namespace malasuerte
