/*
 * Builds the scene where the trail forks and the one where the grotto's boulder is blown up. In
 * the second, each item used sets a flag that moves the charge on, and the last flag, piedraex,
 * opens the exit. The first scene reads the same flags to show the charge from a distance. The
 * particle types feed a single explosion, which is prepared with the scene and set off by the
 * match.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {
namespace {

// Blue falls fastest and red slowest, so a flame shifts towards red as it ages.
constexpr Colour cooling{-25, -50, -75};

// The alpha and scale curves hold a start, a rate, how long that rate lasts, and the rate after
// it. Here alpha begins near zero, gains up to 2 × 0.5 = 1 in the first 500ms, then loses 0.75 a
// second, so the flame swells into view instead of popping up.
const ParticleType fireballSlow{.pictures = {"fireball_medium.png"},
                                .size = {64, 64},
                                .birthplace = {Birthplace::ring, 5},
                                .speed = {50, 25},
                                .spread = 360,
                                .slowing = 2,
                                .angle = {0, 360},
                                .spin = 20,
                                .alpha = {{0, 0.25}, 2, 500ms, -0.75},
                                .scale = {{0.1, 0.2}, 2, 1000ms, -0.01},
                                .colourRate = cooling,
                                .blend = Blend::Add,
                                .lifetime = 2000ms};

// Spins against fireballSlow and starts at full strength: alpha stays at 1 for 300ms, then loses 3
// a second, so the flame is gone after about 633ms.
const ParticleType fireballBright{.pictures = {"fireball_bright.png"},
                                  .size = {64, 64},
                                  .birthplace = {Birthplace::ring, 30},
                                  .speed = {75, 15},
                                  .spread = 360,
                                  .slowing = 2,
                                  .angle = {0, 360},
                                  .spin = -20,
                                  .alpha = {{1}, 0, 300ms, -3},
                                  .scale = {{0.1, 0.2}, 3, 500ms, -0.01},
                                  .colourRate = cooling,
                                  .blend = Blend::Add,
                                  .lifetime = 2000ms};

// The picture is long and narrow, so it has to face its travel for the trail to lie along the
// path.
const ParticleType sparks{.pictures = {"spark_with_trail.png"},
                          .size = {8, 32},
                          .speed = {200, 150},
                          .spread = 360,
                          .slowing = 2,
                          .facesTravel = true,
                          .alpha = {{0.5, 0.5}, 0, 0ms, -1},
                          .scale = {{1.5, 0.5}, 0, 0ms, -0.5},
                          .blend = Blend::Add,
                          .lifetime = 2000ms};

// Alpha falls from 1 by 1 a second, so the flare reaches zero just as its 1000ms lifetime ends and
// does not vanish abruptly.
const ParticleType flash{.pictures = {"flare.png"},
                         .size = {128, 128},
                         .angle = {0, 360},
                         .alpha = {{1}, 0, 0ms, -1},
                         .scale = {{2}, 0, 0ms, -1},
                         .blend = Blend::Add,
                         .lifetime = 1000ms};

/// Returns what sets off the fire at the charge and the dust over the boulder.
Action blast(Room& room, Point charge) {
    constexpr Birthplace ring{Birthplace::ring, 30};
    const auto fire = room.emitter({.at = charge,
                                    .emissions = {{dust(ring, 64, "smoke1_light_dark.png"), 20, 500ms, 750ms},
                                                  {fireballSlow, 30, 400ms},
                                                  {fireballBright, 30, 400ms},
                                                  {sparks, 100, 100ms, 100ms},
                                                  {flash, 50, 100ms}}});
    const auto rubble = room.emitter({.at = {220, 120}, .emissions = {{dust(ring), 20, 500ms, 250ms}}});
    // The emitters are made while the scene is built, and this action merely starts them. It
    // captures by copy because blast has returned long before the match is used.
    return [=] {
        fire->start();
        rubble->start();
    };
}

}  // namespace

// The trail forks: to the grotto's mouth, and up to the ledge.
void E301ENTRADA(Room& room) {
    // The flags read here are set in E302EGRUTA, so one reading per build is enough. Powder and
    // fuse are drawn only while the boulder stands, since the blast uses them up.
    const bool blocked = !room.has(Flag::piedraex);
    room.picture("e301rocap.png", centred(175, 193, 118, 103)).set({.scaleX = 0.9}).opaque(blocked);
    room.picture("e301polvora.png", centred(222.75, 221.125, 40, 32)).opaque(blocked && room.has(Flag::polvorac));
    room.picture("e301mecha.png", centred(192.75, 261, 47, 70)).opaque(blocked && room.has(Flag::mechac));
    room.exit(topLeft(104, 116, 148, 204), Scene::E302EGRUTA);
    room.exit(topLeft(255, 50, 223, 168), Scene::E311PIEDRA);
    room.backArrow(Scene::E131SALIDA);
}

// Powder beside the boulder, the fuse on the powder, rum on the fuse, and a match.
void E302EGRUTA(Room& room) {
    room.picture("e302cuernos.png", centred(390.62, 235, 96, 83));
    const Object boulder = room.remark(room.picture("e301roca.png", centred(226, 91.87, 188, 175)), Text::t302a);
    const Object powder = room.picture("e302polvora.png", centred(319.125, 141.125, 66, 54)).transparent();
    const Object fuse = room.picture("e302mecha.png", centred(267.375, 205, 77, 115)).transparent().stopsTouch();
    // The way in ends the touch, or the boulder would still have its say while it fades.
    room.exit(topLeft(89, 20, 248, 196), Scene::E303GRUTA, room.once(Flag::piedraex)).onTouch([&room](const Touch&) {
        // False until the boulder is gone, so that a tap can still reach it and bring its remark.
        return room.has(Flag::piedraex);
    });

    room.itemUse(room.hotspot("charge spot", topLeft(270, 80, 150, 120)),
                 {.flag = Flag::polvorac,
                  .item = Item::polvora,
                  .sound = SItem,
                  .reveal = {.pictures = powder, .time = 300ms},
                  .refusal = {Text::t302b},
                  .stopsTouch = true});
    // While the fuse is missing, the powder keeps the tap to itself. The flag is read as the scene
    // is built, so laying the fuse later in the visit does not undo this line.
    if (!room.has(Flag::mechac)) powder.stopsTouch();
    room.itemUse(powder, {.flag = Flag::mechac,
                          .item = Item::mecha,
                          .sound = SItem,
                          .reveal = {.pictures = fuse, .time = 300ms},
                          .refusal = {Text::t302c}});
    // Two steps share the fuse. Matches tried while it is dry bring the near miss with its own
    // sound, and the step below waits for the mecham flag that the rum sets.
    room.itemUse(fuse, {.flag = Flag::mecham,
                        .item = Item::ron,
                        .sound = "quebrar.wav",
                        .message = Text::t302e,
                        .nearMisses = {{Item::fosforos, {Text::t302d, "sfosforo.wav"}}}});
    // Powder and fuse fade from 200ms to 700ms, the boulder from 300ms to 1100ms, so they go while
    // the fire is burning. The powder stays where it was placed, so its position can be taken now,
    // before the match is struck.
    room.itemUse(fuse, {.flag = Flag::piedraex,
                        .item = Item::fosforos,
                        .fate = Fate::Kept,
                        .when = room.once(Flag::mecham),
                        .sound = "Explosion.wav",
                        .conceal = {.pictures = {powder, fuse}, .time = 500ms, .delay = 200ms},
                        .moves = {{.picture = boulder, .to = {.alpha = 0}, .time = 800ms, .delay = 300ms}},
                        .effect = blast(room, powder.position())});
    room.backArrow(Scene::E301ENTRADA);
}

}  // namespace malasuerte
