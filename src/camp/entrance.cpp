/*
 * Builds the camp's entrance and two of the places it leads to: the scrap heap, with four panels
 * to pry open, and the machine, with a rope to cut. The entrance only links scenes, and both
 * places come back to it. Pictures start out transparent, and taps or item uses fade them in,
 * while flags keep what was done. Timed effects share their delays, so that pictures and sounds
 * stay together.
 */
#include "room/room.h"

namespace malasuerte {
namespace {

/// A panel that the bar pries open, with a piece of the levers' order under it. Once pried, it opens and shuts by
/// hand on later visits.
void scrapPanel(Room& room, Flag flag, const Object& panel, const Object& piece) {
    // Enabled although it cannot be seen, since the bar has to be used on a panel that still looks
    // shut.
    panel.transparent().enable();
    piece.transparent();
    const auto swing = [=, &room] {
        // Ignores taps in the middle of a fade. The target is one minus the present alpha, so a
        // tap at 0.3 would stop the panel at 0.7, neither open nor shut.
        if (panel.alpha() != 0 && panel.alpha() != 1) return;
        room.play("AbrirMetal.wav");
        for (const Object& part : {panel, piece}) part.to({.alpha = 1 - panel.alpha()}, 500ms);
    };
    const Action pry = [=, &room] {
        swing();
        // Asks for all four flags, so the panels may be pried in any order and the clue waits for
        // the last.
        if (room.has(Flag::pia) && room.has(Flag::pib) && room.has(Flag::pda) && room.has(Flag::pdb)) {
            room.game.noteClue(Flag::pista03);
        }
    };
    room.itemUse(panel, {.flag = flag,
                         .item = Item::barra,
                         .fate = Fate::Kept,
                         .effect = pry,
                         .finished = [=] { panel.onTap(swing); },
                         .refusal = {Text::t101a, "MetalCerrado.wav"}});
}

}  // namespace

void E201ENTRADA(Room& room) {
    room.picture("e201carrito.jpg", centred(286.37, 144.37, 36, 29)).opaque(!room.has(Flag::carritov));
    room.exit(topLeft(0, 40, 160, 160), Scene::E202CHATARRA);
    room.exit(topLeft(160, 40, 146, 160), Scene::E204HUB);
    room.exit(topLeft(306, 40, 175, 199), Scene::E203MAQUINA);
    room.backArrow(Scene::E127HUBI);
}

void E202CHATARRA(Room& room) {
    const Object upperRight = room.picture("e202pda.jpg", centred(349.5, 124.5, 203, 116));
    const Object lowerRight = room.picture("e202pdb.jpg", centred(355.875, 228.25, 205, 80));
    const Object upperLeft = room.picture("e202pia.jpg", centred(129.75, 119.25, 212, 115));
    const Object lowerLeft = room.picture("e202pib.jpg", centred(119, 227, 212, 85));
    scrapPanel(room, Flag::pia, upperLeft, room.picture("clavea.png", centred(177.5, 145.75, 53, 29)));
    scrapPanel(room, Flag::pda, upperRight, room.picture("claveb.png", centred(311.75, 145.75, 53, 29)));
    scrapPanel(room, Flag::pib, lowerLeft, room.picture("clavec.png", centred(172.75, 235.5, 53, 29)));
    scrapPanel(room, Flag::pdb, lowerRight, room.picture("claved.png", centred(311.75, 235.5, 53, 29)));
    room.backArrow(Scene::E201ENTRADA);
}

// Behind the machine's door a rope holds a hatch shut. The scissors cut it, and the rusty key drops into reach.
void E203MAQUINA(Room& room) {
    constexpr double rest = 316.37;
    const Object door = room.picture("e203abierto.png", centred(331.25, 195.25, 116, 116)).transparent().enable();
    const Object rope = room.picture("e203cuerda.png", centred(rest, 174, 16, 80)).transparent();
    const Object hatch = room.picture("e203compuerta.jpg", centred(304.5, 261.5, 71, 61)).transparent();
    const Object key = room.picture("e203llave.png", centred(305.75, 248.25, 50, 34)).transparent();
    door.onTap([=, &room] {
        // Opens once only: from the first moment of the fade, further taps do nothing.
        if (door.alpha() > 0) return;
        room.play("AbrirMetal.wav");
        door.fadeIn(500ms);
        rope.fadeIn(500ms);
    });

    // The rope sways one unit to either side of its resting place, which the picture and the poses
    // share.
    const Pose left{.x = rest - 1}, right{.x = rest + 1}, middle{.x = rest};
    // The rope swings a while before it parts, and the hatch falls open as it does.
    constexpr Ms parted = 1600ms;
    // The eight poses take 100 ms each from 200 ms on, so the swing ends at 1000 ms and the rope
    // hangs still until it parts at 1600.
    const Action cut = [=, &room] {
        rope.to(left, 100ms)
            .through({right, middle, left, right, middle, left, right, middle}, 100ms, 200ms)
            .fadeOut(300ms, parted);
        room.playAfter(parted, "AbrirCajaMetal.wav");
    };
    const Action twang = [=] {
        rope.to(left, 50ms).through({right, middle}, 50ms, 100ms);
        rope.set({.blur = 1}).to({.blur = 4}, 350ms, 150ms).to({.blur = 2}, 200ms, 500ms);
    };
    // The hatch appears from 1600 to 2100 ms and the key from 1800 to 2300, so the key shows while
    // the hatch is still falling open. Both delays derive from the moment of parting and move with
    // it.
    room.itemUse(rope, {.flag = Flag::ccortada,
                        .item = Item::tijeras,
                        .sound = "CortarCuerda.wav",
                        .reveal = {.pictures = hatch, .time = 500ms, .delay = parted},
                        .moves = {{.picture = key, .to = {.alpha = 1}, .time = 500ms, .delay = parted + 200ms}},
                        .effect = cut,
                        .finished = [=] { rope.hide(); },
                        .refusal = {Text::t203a, "SonidoCuerda.wav", twang}});
    room.pickUp(key, Flag::llavemt, Item::llavemetal);
    room.backArrow(Scene::E201ENTRADA);
}

}  // namespace malasuerte
