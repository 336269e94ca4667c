/*
 * Builds a room that branches to four others and back, with one way blocked by a cart until an
 * item is used on it. That use sets off both the drain action, which runs the water and its
 * sounds, and the moves that shift the cart. The two are joined only by a shared delay, so their
 * times have to be changed together.
 */
#include "room/room.h"

namespace malasuerte {
namespace {

constexpr int leakChannel = 3;

const ParticleType fountain{.pictures = {"water1.png"},
                            .size = {128, 256},
                            .speed = {100, 25},
                            .weight = 0.75,
                            .facesTravel = true,
                            .alpha = {{0, 0.25}, 3.5, 1000ms, -1},
                            .scale = {{0.15, 0.15}, 0.39, 0ms, 0.39},
                            .blend = Blend::Screen,
                            .removedOffScreen = true,
                            .lifetime = 2500ms};

const ParticleType spill{.pictures = {"water4.png", "water2.png"},
                         .size = {128, 256},
                         .pinY = -64,
                         .birthplace = {Birthplace::line, 100, 20},
                         .spread = 15,
                         .weight = 0.1,
                         .alpha = {{0, 0.25}, 1.85, 250ms, -2},
                         .scale = {{0.1, 0.15}, 0.9, 0ms, 0.9},
                         .blend = Blend::Screen,
                         .removedOffScreen = true,
                         .lifetime = 4000ms};

}  // namespace

// A full water cart blocks the way to the mines. Drilled, it runs dry and rolls aside.
void E204HUB(Room& room) {
    const Object cart = room.picture("e204carrito.png", centred(400, 220, 126, 102));
    room.picture("e204cadena.png", centred(116.12, 151.37, 23, 14)).show(!room.has(Flag::portonca));
    const Object hole = room.picture("e204agujero.png", centred(390, 200, 9, 9)).transparent();
    room.picture("e204maderos.png", centred(413.75, 134.25, 18, 22)).opaque(!room.has(Flag::maderosa));
    const auto jet = room.emitter(
        {.at = {390, 205}, .direction = 45, .scale = 0.3, .looping = true, .emissions = {{fountain, 10, 1000ms}}});
    const auto splash =
        room.emitter({.at = {418, 285}, .scale = 0.48, .looping = true, .emissions = {{spill, 50, 1000ms}}});

    // Once it has run dry, the cart rolls aside.
    constexpr Ms dry = 5500ms;
    // The jet runs for 4300 ms, from 1200 to 5500 ms after this action is called. The delayed
    // callbacks can run after E204HUB has returned, so they hold the emitter by copy; the room is
    // held by reference and must still exist by then.
    const Action drain = [=, &room] {
        room.after(1200ms, [=, &room] {
            jet->start();
            room.playWhileHere("sagua.wav", {.repeats = 2, .channel = leakChannel, .fadeIn = 1000ms});
        });
        room.after(dry, [=] { jet->stop(); });
        room.playAfter(dry, "GiroMecanismo.wav");
    };
    const Action slop = [=, &room] {
        splash->start();
        // The last step is the cart's resting place, x 400 and y 220, so repeated refusals do not
        // make it drift.
        cart.through({{.x = 398, .y = 218}, {.x = 402, .y = 222}, {.x = 400, .y = 220}}, 100ms);
        room.after(300ms, [=] { splash->stop(); });
    };
    // The cart goes from x 400 to 500 and the hole from 390 to 490, both by 100 with the same time
    // and delay, so the hole keeps its place on the cart.
    room.itemUse(cart, {.flag = Flag::carritov,
                        .item = Item::taladro,
                        .sound = "GirarValvula.wav",
                        .reveal = {.pictures = hole, .time = 800ms, .delay = 400ms},
                        .moves = {{.picture = cart, .to = {.x = 500}, .time = 2000ms, .delay = dry},
                                  {.picture = hole, .to = {.x = 490}, .time = 2000ms, .delay = dry}},
                        .effect = drain,
                        .finished = [=] { hole.set({.alpha = 0.8}); },
                        .refusal = {Text::t204a, "sSalpicar.wav", slop}});
    room.exit(topLeft(320, 170, 160, 110), Scene::E207MINAS, room.once(Flag::carritov));
    room.exit(topLeft(0, 20, 193, 180), Scene::E205PORTONES);
    room.exit(topLeft(205, 70, 140, 100), Scene::E212HUBC);
    room.exit(topLeft(350, 75, 125, 90), Scene::E210CABANA);
    room.backArrow(Scene::E201ENTRADA);
}

}  // namespace malasuerte
