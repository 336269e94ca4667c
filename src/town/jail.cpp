/*
 * The road out of town and the jail beside it. The snake gives way to the flute, and its flag then
 * opens the exit it was blocking. The jail door leads to the padlock until candadoca is set, and
 * to the cell from then on. Setting the three dials right sets that flag and returns to the road,
 * where the door is set up anew. In the cell the hacksaw wins the ball.
 */
#include "engine/file_emitter.h"
#include "room/locks.h"

namespace malasuerte {

// A rattlesnake bars the way out of town until the flute has charmed it.
void E131SALIDA(Room& room) {
    const auto charm = FileEmitter::load(room.stage, "particle.pex");
    room.content().add(charm, {{400, 165}});
    const Object tail =
        room.picture("e131cola.png", centred(418.62, 178.12, 12, 22)).pivotAt(pivot::bottom).set({.rotation = -20});
    room.picture("e131serpiente.png", centred(418.75, 197.37, 75, 37));

    const Object jail = room.hotspot("jail door", topLeft(85, 63, 129, 160));
    if (room.has(Flag::candadoca)) room.sounds(jail, "AbrirMetal.wav");
    // The target is fixed when the room is built, so the padlock has to come back through a scene
    // change for the cell to open.
    room.exit(jail, room.has(Flag::candadoca) ? Scene::E133CARCEL : Scene::E132CANDADO);

    const Action playFlute = [=, &room] {
        const Ms tune = room.play("completo.wav");
        // Timed by the game and capturing only the game, because the player may have left before
        // the tune ends. The particles and the message belong to this room and use its own timer.
        room.game.after(tune, [&game = room.game] { game.play(SItem); });
        room.after(tune, [=, &room] {
            charm->start();
            room.mostrarmensaje(Text::t131b);
        });
    };
    const Action wag = [=] {
        // Each beat is two 100ms legs, so beats 200ms apart follow without a gap. The first starts
        // at 200ms and the twelfth at 2400ms, and the tail ends at -20, where it began.
        for (int beat = 1; beat <= 12; ++beat) tail.through({{.rotation = 20}, {.rotation = -20}}, 100ms, 200ms * beat);
    };
    // The way on is tested before the flute, so that the tap that charms the snake does not also leave; the next
    // one does, even while the tune plays.
    const Object snake = room.exit(topLeft(240, 10, 250, 220), Scene::E301ENTRADA, room.once(Flag::serpienter));
    room.itemUse(snake, {.flag = Flag::serpienter,
                         .item = Item::flauta,
                         .effect = playFlute,
                         .finished = [=] { charm->start(); },
                         .refusal = {Text::t131a, "cascabel.wav", wag}});
    room.backArrow(Scene::E127HUBI);
}

// Three dials, a quarter turn for each tap.
void E132CANDADO(Room& room) {
    constexpr std::array corners{Point{157, 164.75}, Point{239, 150.5}, Point{208.75, 215}};
    const CombinationLock lock(answers::padlock);
    for (std::size_t place = 0; place < corners.size(); ++place) {
        const Object dial = room.picture("e131dial.png", topLeft(corners[place].x, corners[place].y, 63, 63));
        dial.onTap([=, &room] {
            // Freezes the dials once they are right, so that a tap in the 500ms before the scene
            // changes cannot turn one away.
            if (lock.matches()) return;
            room.play("GiroMecanico.wav");
            // Gives 90, 180, 270 and 360, and then 90 again, since 360 % 360 + 90 is 90. A full
            // turn thus reads as 360 and not as 0, which the answer has to respect.
            lock[place] = lock[place] % 360 + 90;
            dial.set({.rotation = lock[place]});
            room.note(std::to_string(lock[place]));
            if (!lock.matches()) return;
            room.play(SItem);
            room.set(Flag::candadoca);
            room.changeSceneLater(500ms, Scene::E131SALIDA);
        });
    }
    room.backArrow(Scene::E131SALIDA);
}

// The hacksaw frees the heavy ball from its chain.
void E133CARCEL(Room& room) {
    const Object saw = room.picture("e126segueta.png", centred(283, 160, 108, 36)).set({.alpha = 0, .scale = 1.3});
    const Object ball = room.picture("e133bola.png", centred(268, 164, 60, 129));
    const Action sawThrough = [=, &room] {
        saw.fadeIn(200ms).fadeOut(500ms, 2300ms);
        // Strokes start at 200, 800 and 1400ms and take two 300ms legs each, so the last ends at
        // 2000ms. At 2300ms the saw and the ball fade together, and the ball is handed over at
        // 3200ms, when both are gone.
        for (int stroke = 0; stroke < 3; ++stroke) {
            saw.through({{.x = 257, .y = 153}, {.x = 287, .y = 160}}, 300ms, 200ms + 600ms * stroke);
        }
        room.playAfter(200ms, "sCortar.wav");
        room.giveLater(3200ms, Item::bola, SItem);
    };
    room.itemUse(ball, {.flag = Flag::bolat,
                        .item = Item::segueta,
                        .conceal = {.pictures = ball, .time = 500ms, .delay = 2300ms},
                        .message = Message::kept,
                        .effect = sawThrough,
                        .refusal = {Text::t133a, "MetalCerrado.wav", shakeX(ball, 2)}});
    room.letter(centred(133, 240, 80, 40), Scene::POP03);
    room.backArrow(Scene::E131SALIDA);
}

}  // namespace malasuerte
