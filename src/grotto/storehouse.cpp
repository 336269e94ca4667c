/*
 * Builds three scenes that lead into one another: the outer wall, the roof and the inside. The
 * ladder opens the way from the first, the smashed hatch from the second, and in the third the
 * liquids are mixed. There a bottle goes through a chain of pours, each later one waiting for the
 * flag of the one before, until it can be taken away full. The result, acido, is what the grate in
 * E308DERECHA needs.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {

// The only way in is by the roof, and that takes the ladder.
void E313BODEGA(Room& room) {
    // The picture is itself the exit, so the step below both shows the ladder and gives the player
    // something to climb. The same flag makes E311PIEDRA and E312HUBARENA draw the ladder from
    // afar.
    const Object ladder =
        room.exit(room.picture("e313escalera.png", centred(243.62, 195.25, 106, 288)).transparent(), Scene::E314TECHO);
    room.itemUse(room.hotspot("wall", topLeft(50, 60, 300, 220)), {.flag = Flag::escalerac,
                                                                   .item = Item::escalera,
                                                                   .sound = SItem,
                                                                   .reveal = {.pictures = ladder, .time = 200ms},
                                                                   .refusal = {Text::t313a}});
    room.backArrow(Scene::E312HUBARENA);
}

// The heavy ball smashes the hatch.
void E314TECHO(Room& room) {
    const Object hatch = room.picture("e314compuerta.png", centred(206, 73, 256, 74));
    room.pickUp(room.picture("e314banda.png", centred(406, 64, 92, 66)), Flag::bandat, Item::banda);
    const auto cloud = room.emitter({.at = {205, 75}, .emissions = {{dust({Birthplace::ring, 50}), 20, 800ms, 100ms}}});
    room.itemUse(hatch, {.flag = Flag::compuertad,
                         .item = Item::bola,
                         .sound = "sDestruir.wav",
                         .conceal = {.pictures = hatch, .time = 2000ms, .delay = 200ms},
                         .effect = [=] { cloud->start(); },
                         .refusal = {Text::t314a}});
    // Tied to the flag rather than to the hatch's fade, which runs from 200ms to 2200ms after the
    // blow.
    room.exit(topLeft(70, 10, 300, 160), Scene::E315IBODEGA, room.once(Flag::compuertad));
    room.backArrow(Scene::E313BODEGA);
}

// Blue, green and yellow, poured into the big bottle in that order, make the corrosive liquid. Each pour empties the
// hand, so the next step's refusal follows in the same tap and says what is wanted next.
void E315IBODEGA(Room& room) {
    // E302EGRUTA needs this powder to clear the boulder, while bazul lies beyond that boulder in
    // E307CAMARA. The room therefore has a use both before and after the blast.
    room.pickUp(room.picture("e315barril.png", centred(377.87, 168.87, 120, 98)), Flag::polvorat, Item::polvora);
    const Object bottle = room.picture("e315botellon.png", centred(220, 143, 56, 76)).transparent();
    // The three liquids have their lower edges close to 180 and grow in height, so the level rises
    // with each pour: the tops lie at about 161, 155 and 145.
    const Object blue = room.picture("e315azul.png", centred(221.875, 169.75, 46, 18)).transparent();
    const Object purple = room.picture("e315morado.png", centred(221.375, 167.125, 47, 24)).transparent();
    const Object red = room.picture("e315rojo.png", centred(221.375, 162.625, 48, 36)).transparent();

    room.itemUse(room.hotspot("shelf", topLeft(160, 100, 120, 160)), {.flag = Flag::botellonc,
                                                                      .item = Item::botellon,
                                                                      .sound = SItem,
                                                                      .reveal = {.pictures = bottle},
                                                                      .refusal = {Text::t315a}});
    room.itemUse(bottle, {.flag = Flag::azulv,
                          .item = Item::bazul,
                          .sound = SItem,
                          .reveal = {.pictures = blue},
                          .refusal = {Text::t315b}});
    // The condition holds this step back until the blue is in; without it, green could go in
    // first. The old liquid is hidden as the new one appears, so that two levels do not stay in
    // sight together.
    room.itemUse(bottle, {.flag = Flag::verdev,
                          .item = Item::bverde,
                          .when = room.once(Flag::azulv),
                          .sound = SItem,
                          .reveal = {.pictures = purple},
                          .conceal = {.pictures = blue},
                          .refusal = {Text::t315c}});
    room.itemUse(bottle, {.flag = Flag::amarillov,
                          .item = Item::bamarillo,
                          .when = room.once(Flag::verdev),
                          .sound = SItem,
                          .reveal = {.pictures = red},
                          .conceal = {.pictures = purple},
                          .message = Text::t315d,
                          .refusal = {Text::t315e}});
    // Testing the red's alpha, not a flag, keeps the bottle in place until the last pour shows in
    // full. The red is passed along so that it leaves with the bottle and is not left hanging over
    // the shelf.
    room.pickUp(bottle, Flag::corrosivot, Item::acido, {.when = [=] { return red.alpha() == 1; }, .along = red});
    room.letter(topLeft(245, 210, 70, 50), Scene::POP08);
    room.backArrow(Scene::E314TECHO);
}

}  // namespace malasuerte
