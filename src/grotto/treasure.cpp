/*
 * Builds two scenes: a grate that the acid dissolves in timed stages, and the treasure behind it.
 * The stages end with the picture of the opening, whose alpha decides when the exit works. In the
 * second scene a tap on the background starts the ending, and the alpha of the restart text
 * records that it has begun.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {

// The corrosive liquid eats a way through the grate.
void E308DERECHA(Room& room) {
    const Object grate = room.picture("e308reja.png", centred(262.12, 140.25, 313, 331));
    room.picture("e308creja.png", centred(282.75, 160, 355, 384));
    const Box breach = centred(263.125, 193, 160, 226);
    // Both pictures share one box, so the hole appears exactly where the hot metal was.
    const Object hot = room.picture("e308caliente.png", breach).transparent();
    const Object opening = room.picture("e308abierto.png", breach).transparent();
    const Action dissolve = [&room, smoke = room.emitter(fumes(1000ms))] {
        smoke->start();
        room.playAfter(1000ms, "sapagar.wav");
    };
    room.itemUse(grate, {.flag = Flag::portond,
                         .item = Item::acido,
                         .sound = SItem,
                         .reveal = {.pictures = opening, .time = 2000ms, .delay = 2000ms},
                         .moves = {{.picture = hot, .to = {.alpha = 1}, .time = 1000ms}},
                         .effect = dissolve,
                         .refusal = {Text::cerrada, "PuertaMetalCerrada.wav", shakeX(grate, 2)}});
    // The opening fades in from 2000ms to 4000ms after the acid is used, so the exit stays shut
    // until the hole is fully in view.
    room.exit(opening, Scene::E309TESORO, [=] { return opening.alpha() == 1; });
    room.backArrow(Scene::E304HUBGRUTA);
}

// The end: a tap on the treasure tells how the story closes, and offers to start again.
void E309TESORO(Room& room) {
    const Object veil = room.shade(200).transparent();
    const Object ending = room.text(Text::final, {fuente(20), white, 420, Align::Centre}, {240, 90}).transparent();
    const Object restart = room.text(Text::reiniciar, {fuente(22)}, {240, 185}).transparent();
    room.background.onTap([=, &room] {
        // Without this, another tap during or after the fade would play the music and start the
        // fades again.
        if (restart.alpha() > 0) return;
        room.play("Celebrar.mp3");
        ending.fadeIn(500ms);
        for (const Object& part : {veil, restart}) part.to({.alpha = 0.7}, 500ms);
    });
    restart.onTap([&room] { room.game.reiniciarjuego(); });
    room.backArrow(Scene::E308DERECHA);
}

}  // namespace malasuerte
