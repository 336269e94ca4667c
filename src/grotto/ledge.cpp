/*
 * Builds two neighbouring scenes joined by one flag. Using the revolver in the first sets armad,
 * and the second reads it to leave out its rock and open the exit to the waterfall. The path
 * between them has no condition, so the second can be entered in either state.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {

// A shot brings the overhanging boulder down on the rock that blocks the way to the waterfall.
void E311PIEDRA(Room& room) {
    const Object boulder =
        room.picture("e311roca.png", centred(312.62, 64.12, 79, 79)).pivotAt(pivot::bottom).stopsTouch();
    room.picture("e312escalera.png", centred(56.75, 188.125, 21, 58))
        .set({.scale = 0.6})
        .opaque(room.has(Flag::escalerac));
    const Object rock = room.picture("e311rocab.png", centred(233.62, 185.62, 100, 78));
    room.pickUp(room.picture("e31hacha.png", centred(400.25, 216, 29, 80)), Flag::hachat, Item::hacha);
    const auto cloud =
        room.emitter({.at = {250, 175}, .emissions = {{dust({Birthplace::ring, 30}, 64), 20, 500ms, 750ms}}});
    const Action topple = [=, &room] {
        // Both delays count from the shot. The boulder tips for 600ms, starts to fall at 400ms and
        // lands at 400 + 800 = 1200ms, the moment when the explosion plays and both rocks begin to
        // fade.
        boulder.to({.x = 285, .rotation = -55}, 600ms).to({.y = 170}, 800ms, 400ms);
        room.playAfter(1200ms, "Explosion.wav");
        cloud->start();
    };
    room.itemUse(boulder, {.flag = Flag::armad,
                           .item = Item::revolver,
                           .sound = "disparo.wav",
                           .conceal = {.pictures = {boulder, rock}, .time = 1000ms, .delay = 1200ms},
                           .effect = topple,
                           .refusal = {Text::t311a}});
    room.exit(topLeft(-120, 75, 400, 150), Scene::E312HUBARENA);
    room.backArrow(Scene::E301ENTRADA);
}

void E312HUBARENA(Room& room) {
    // One reading as the scene is built is enough, because the flag is set in E311PIEDRA and not
    // during a visit here.
    const bool blocked = !room.has(Flag::armad);
    room.picture("e312escalera.png", centred(101.75, 123.125, 21, 58)).opaque(room.has(Flag::escalerac));
    room.picture("e312rocab.png", centred(392, 104.25, 167, 135)).opaque(blocked);
    room.exit(topLeft(66, 0, 149, 313), Scene::E313BODEGA);
    const Object toWaterfall = room.exit(topLeft(265, 0, 179, 313), Scene::E316CASCADA, room.once(Flag::armad));
    if (blocked) room.remark(toWaterfall, Text::t302a);
    room.backArrow(Scene::E311PIEDRA);
}

}  // namespace malasuerte
