/*
 * Builds a street room in which three exits wait on one flag, while a looping emitter throws two
 * kinds of particles over the scene. Using the boots on the ground raises that flag, so the ground
 * and the exits work together through it. The back arrow takes no condition.
 */
#include "room/room.h"

namespace malasuerte {
namespace {

const ParticleType smoke{.pictures = {"smoke3.png"},
                         .size = {256, 256},
                         .birthplace = {Birthplace::ring, 80},
                         .speed = {50, 25},
                         .slowing = 2,
                         .weight = -0.05,
                         .angle = {0, 360},
                         .spin = 20,
                         .alpha = {{0}, 0.35, 1000ms, -0.25},
                         .scale = {{0.4, 0.25}, 0.35, 0ms, 0.35},
                         .blend = Blend::Screen,
                         .steered = true,
                         .lifetime = 3000ms};

const ParticleType foam{.pictures = {"foam1.png"},
                        .size = {128, 128},
                        .birthplace = {Birthplace::line, 120},
                        .speed = {50, 25},
                        .spread = 360,
                        .slowing = 2,
                        .angle = {0, 360},
                        .spin = 30,
                        .alpha = {{0}, 0.5, 500ms, -0.2},
                        .scale = {{0.6, 0.2}, 0.15, 0ms, 0.15},
                        .blend = Blend::Screen,
                        .lifetime = 3000ms};

}  // namespace

// The ground before the three houses is too hot to cross without the boots.
void E212HUBC(Room& room) {
    const EmitterSettings smoulder{.at = {295.2, 192},
                                   .looping = true,
                                   .emissions = {{smoke, 5}, {foam, 0.5}},
                                   .fields = {{{240, 128}, 140, 30, -45}, {{384, 64}, 140, 30, -70}}};
    room.emitter(smoulder, /*aboveHud=*/true)->start();
    const Condition shod = room.once(Flag::botasu);
    // The boxes meet edge to edge at x 160 and at x 293, which is 160 + 133, and a Box leaves out
    // its right edge, so no point belongs to two houses. If one width changes, the next left edge
    // has to follow.
    room.exit(topLeft(0, 0, 160, 160), Scene::E213CASAA, shod);
    room.exit(topLeft(160, 0, 133, 160), Scene::E216CASAB, shod);
    room.exit(topLeft(293, 0, 167, 160), Scene::E219CASAC, shod);
    // The ground starts at y 160, exactly where the exits end, so the two kinds of target do not
    // overlap.
    room.itemUse(
        room.hotspot("ground", topLeft(31, 160, 430, 138)),
        {.flag = Flag::botasu, .item = Item::botas, .sound = SItem, .message = Text::t212a, .refusal = {Text::t212b}});
    room.backArrow(Scene::E204HUB);
}

}  // namespace malasuerte
