/*
 * Builds the scenes from the waterfall to the inside of the lair, with their looping water. The
 * lifebuoy is first used on the pool and then tapped to sail across, and on the far side the climb
 * is refused until the grease is cut. Emitters for the fall, the foam and the drips start as their
 * scene is built. The scenes at either end of the climb mostly link one place to the next.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {
namespace {

constexpr int waterfallChannel = 2;

// Half of lineLength is passed on, so 100 becomes 50. Alpha climbs to 1.5 × 0.5 = 0.75 by 500ms,
// then loses 0.5 a second and reaches zero at 2000ms, before the lifetime ends. Growth stands on
// both sides of a 0ms changeover, which keeps one rate throughout.
ParticleType fallingWater(const std::string& picture, double growth, double lineLength) {
    return {.pictures = {picture},
            .size = {64, 64},
            .birthplace = {Birthplace::line, lineLength / 2},
            .speed = {0, 25},
            .weight = 0.4,
            .angle = {90},
            .alpha = {{0}, 1.5, 500ms, -0.5},
            .scale = {{0.1, 1}, growth, 0ms, growth},
            .removedOffScreen = true,
            .lifetime = 3000ms};
}

// Alpha peaks at 2.5 × 0.35 = 0.875, then loses 1.75 a second and is gone at 850ms, inside the
// 1000ms lifetime.
const ParticleType splash{.pictures = {"foam.png"},
                          .size = {64, 64},
                          .pinY = 16,
                          .birthplace = {Birthplace::line, 25},
                          .speed = {50, 10},
                          .spread = 10,
                          .slowing = 1.5,
                          .alpha = {{0}, 2.5, 350ms, -1.75},
                          .scale = {{0.005, 1.5}, 4, 0ms, 4},
                          .lifetime = 1000ms};

// The emitter is not handed back, so a caller cannot stop the drip.
void drip(Room& room, Point at, double scale) {
    room.emitter({.at = at,
                  .direction = 10,
                  .scale = scale,
                  .looping = true,
                  .emissions = {{drops(40, 80), 5, 99999ms, 1ms}}})
        ->start();
}

}  // namespace

// The lifebuoy, once afloat, carries the hunter across the pool to the lair.
void E316CASCADA(Room& room) {
    room.playWhileHere("cascada.wav", {Playback::forever, waterfallChannel});
    const EmitterSettings fall{
        .at = {370, 5},
        .direction = -20,
        .looping = true,
        .emissions = {{fallingWater("agua1.png", 1, 50), 20}, {fallingWater("agua2.png", 1.5, 100), 15}}};
    const EmitterSettings foam{.at = {350, 310},
                               .scale = 0.8,
                               .looping = true,
                               .emissions = {{drops(32, 50), 5, 99999ms, 1000ms}, {splash, 3, 99999ms, 1000ms}}};
    room.emitter(fall)->start();
    room.emitter(foam)->start();

    const Object buoy = room.picture("e316salva.png", centred(240, 280.5, 73, 43)).set({.alpha = 0, .rotation = -2});
    // One full rock takes 2150ms: over from 100ms to 1100ms, back from 1150ms to 2150ms. A shorter
    // period would let a new swing cut into the last one. The buoy is created at -2, the angle
    // where each cycle begins.
    room.every(2150ms, [buoy] { buoy.to({.rotation = 2}, 1000ms, 100ms).to({.rotation = -2}, 1000ms, 1150ms); });
    buoy.onTap([=, &room] {
        room.play("sSalpicar.wav", {.repeats = 2});
        buoy.to({.x = 137, .y = 239.5, .alpha = 0.8, .scale = 0.8}, 1300ms);
        // Equals the time of the crossing, so the scene changes just as the buoy arrives.
        room.after(1300ms, [&room] { room.leave(Scene::E317GUARIDA); });
    });
    room.itemUse(room.hotspot("water", topLeft(89, 20, 240, 250)), {.flag = Flag::salvac,
                                                                    .item = Item::salvavidas,
                                                                    .sound = SItem,
                                                                    .reveal = {.pictures = buoy},
                                                                    .refusal = {Text::t316a}});
    room.backArrow(Scene::E312HUBARENA);
}

void E317GUARIDA(Room& room) {
    drip(room, {145, 280}, 0.4);
    room.exit(topLeft(90, 5, 300, 260), Scene::E318SUBIDA);
    room.backArrow(Scene::E316CASCADA);
}

// Grease hangs over the way up. A splash of the green liquid cuts it.
void E318SUBIDA(Room& room) {
    const Object grease =
        room.picture("e318aceite.png", centred(215, 139.375, 57, 208)).pivotAt(pivot::top).stopsTouch();
    // With the pivot at the top, the stretch of 2% pulls the lower end down while the upper end
    // stays put. Each cycle ends at 1, where the next begins.
    room.every(4000ms, [grease] { grease.through({{.scaleY = 1.02}, {.scaleY = 1}}, 2000ms); });
    drip(room, {25, 320}, 0.6);
    // The green liquid is kept because the mixture in E315IBODEGA needs it too.
    room.itemUse(grease, {.flag = Flag::escaleral,
                          .item = Item::bverde,
                          .fate = Fate::Kept,
                          .sound = SItem,
                          .conceal = {.pictures = grease, .time = 1000ms, .delay = 200ms},
                          .refusal = {Text::t318a}});
    // The flag is read at the tap, so the climb can open during the same visit. Until then a tap
    // on this spot leads nowhere.
    room.hotspot("climb", topLeft(100, 20, 200, 300)).onTap([&room] {
        if (room.has(Flag::escaleral)) room.leave(Scene::E319ENTRADA, Transition::moveFromTop);
    });
    room.backArrow(Scene::E317GUARIDA);
}

void E319ENTRADA(Room& room) {
    room.exit(topLeft(89, 20, 300, 250), Scene::E320INTERIORG);
    // Mirrors the moveFromTop of the climb, so that going back looks like coming down.
    room.backArrow(Scene::E318SUBIDA, {.transition = Transition::moveFromBottom});
}

void E320INTERIORG(Room& room) {
    room.pickUp(room.picture("e320guantes.png", centred(245.75, 299.25, 51, 42)), Flag::guantest, Item::guantes);
    room.letter(topLeft(85, 215, 70, 50), Scene::POP07);
    room.backArrow(Scene::E319ENTRADA);
}

}  // namespace malasuerte
