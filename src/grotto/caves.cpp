/*
 * Builds a chain of cave rooms from E303GRUTA to E307CAMARA, each with a back arrow to the room
 * before it. The functions only lay out pictures, exits and touch areas and register handlers; the
 * puzzles themselves play out later in those handlers. The handlers therefore copy the objects and
 * numbers they need and hold just the room by reference.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {

// The blower clears the dust from a carving that pairs each mailbox with its animal.
void E303GRUTA(Room& room) {
    const Object carving = room.picture("e303descubierto.jpg", centred(377.75, 105.125, 159, 98)).transparent();
    const auto cloud =
        room.emitter({.at = {372, 88}, .scale = 0.6, .emissions = {{dust({Birthplace::line, 60}), 6, 1000ms}}});
    room.exit(topLeft(30, 95, 220, 205), Scene::E304HUBGRUTA);
    const Action blow = [=, &room] {
        cloud->start();
        room.game.noteClue(Flag::pista10);
    };
    room.itemUse(room.hotspot("wall", topLeft(276, 20, 184, 160)), {.flag = Flag::codigor,
                                                                    .item = Item::soplador,
                                                                    .fate = Fate::KeptSelected,
                                                                    .sound = SItem,
                                                                    .reveal = {carving, 5000ms},
                                                                    .effect = blow,
                                                                    .refusal = {Text::t303a}});
    room.backArrow(Scene::E302EGRUTA);
}

// A trail on the floor passes the four animals in the mailboxes' order.
void E304HUBGRUTA(Room& room) {
    // The spot fills the gap between the two exits: the left one ends at x = -10 + 180 = 170 and
    // the right one starts at 310.
    room.clueSpot(topLeft(170, 130, 140, 100), Flag::pista11, Text::t304a);
    room.exit(topLeft(-10, 0, 180, 313), Scene::E305IZQUIERDA);
    room.exit(topLeft(310, 0, 180, 300), Scene::E308DERECHA);
    room.letter(centred(200, 295, 60, 35), Scene::POP10);
    room.backArrow(Scene::E303GRUTA);
}

void E305IZQUIERDA(Room& room) {
    // The picture's box ends at x = 153.375 + 22.5 = 175.875, short of the exit that starts at
    // 207, so a tap cannot mean both.
    room.pickUp(room.picture("e305balde.png", centred(153.375, 100.75, 45, 66)), Flag::baldet, Item::balde);
    room.exit(topLeft(207, 20, 178, 210), Scene::E306ARENAS);
    room.backArrow(Scene::E304HUBGRUTA);
}

// Curtains of falling sand, which take the umbrella every time.
void E306ARENAS(Room& room) {
    const auto curtain = [&room](const std::string& file, const Box& box, double dimmest, Ms dimming, double jitter) {
        const Object layer = room.picture(file, box).set({.alpha = 0.9});
        // The middle is taken from the box, not from the moving layer, so the swings cannot drift
        // away over time.
        const double x = box.centre.x;
        // One swing takes 1000ms in all: with a dimming of 250ms the layer goes out in 250ms and
        // has 750ms to come back. A jitter of 0 leaves only the change of alpha.
        const Action flicker = [=] {
            layer.to({.x = x + jitter, .alpha = dimmest}, dimming)
                .to({.x = x - jitter, .alpha = 0.9}, 1000ms - dimming, dimming);
        };
        room.after(500ms, [=, &room] { room.every(500ms, flicker); });
    };
    curtain("e306a4.png", centred(204, 167.25, 231, 380), 0.8, 600ms, 0);
    curtain("e306a3.png", centred(308, 167.25, 231, 380), 0.8, 750ms, 0.5);
    curtain("e306a2.png", centred(216, 160, 371, 381), 0.8, 250ms, 0);
    curtain("e306a1.png", centred(240, 160, 162, 384), 0.75, 500ms, 0.5);
    room.hotspot("sands", topLeft(113, 38, 236, 276)).onTap([&room] {
        if (room.selected() != Item::sombrilla) return room.mostrarmensaje(Text::t306a);
        room.leave(Scene::E307CAMARA);
        room.play(SItem);
    });
    room.backArrow(Scene::E305IZQUIERDA);
}

// Star, ingot and emblem each raise the column by a stage; the last stage lifts the blue liquid out of the base.
void E307CAMARA(Room& room) {
    const Object column = room.picture("e307barra.png", centred(218.125, 272.375, 114, 240));
    const Object flask = room.picture("e307botella.png", centred(217.75, 252, 26, 47)).transparent();
    // Added after the column and the flask, so it covers what is still inside the base. Its top
    // edge is at 282.625 - 69.5 = 213.125. The flask starts behind it at 252 and ends at 189.12,
    // where its lower edge is at 212.62, just clear of the base.
    room.picture("e307cbarra.jpg", centred(217.625, 282.625, 272, 139));
    const Object star = room.picture("e307estrella.png", centred(216.625, 195.625, 26, 25)).transparent();
    const Object ingot = room.picture("e307oro.png", centred(216.25, 193.375, 32, 16)).transparent();
    const Object emblem = room.picture("e307emblema.png", centred(216.875, 197.375, 37, 32)).transparent();

    using Heights = std::vector<std::pair<Object, double>>;
    const auto stage = [&](Flag flag, Item item, double columnAt, const Objects& placed, const Heights& heights) {
        std::vector<Move> rise;
        for (const auto& [part, y] : heights) rise.push_back({part, {.y = y}, 2500ms});
        room.itemUse(column, {.flag = flag,
                              .item = item,
                              .when = [=] { return column.y() == columnAt; },
                              .sound = SItem,
                              .reveal = {placed},
                              .moves = rise,
                              .effect = [&room] { room.play("MoverPiedra.wav"); },
                              .refusal = {Text::t307a}});
    };
    // Each stage needs the column exactly where the one before left it: 272.375, 232.875, then
    // 197.375. This fixes the order, and the condition is not met while the column is still on its
    // way. A height that changes has to change in both calls. The parts on the column rise by as
    // much as it does: here 39.5, which takes the star from 195.625 to 156.125.
    stage(Flag::estrellac, Item::estrella, 272.375, star, {{column, 232.875}, {star, 156.125}});
    stage(Flag::lingotec, Item::lingote, 232.875, ingot, {{column, 197.375}, {star, 120.625}, {ingot, 157.875}});
    stage(Flag::emblemac, Item::emblema, 197.375, {emblem, flask},
          {{column, 137.375}, {star, 60.625}, {ingot, 97.875}, {emblem, 137.375}, {flask, 189.12}});
    room.pickUp(flask, Flag::botellavt, Item::bazul);
    room.backArrow(Scene::E306ARENAS);
}

}  // namespace malasuerte
