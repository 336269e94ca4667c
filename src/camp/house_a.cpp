#include "room/room.h"

namespace malasuerte {

// The door will not open; the hook, fixed under the roof, lets a rope down from the upper room.
void E213CASAA(Room& room) {
    const Object rope = room.picture("e213gancho.png", centred(289, 175.37, 57, 192))
                            .pivotAt(pivot::top)
                            .set({.alpha = 0, .rotation = 2});
    room.every(4600ms, [rope] { rope.to({.rotation = -1}, 2500ms, 50ms).to({.rotation = 2}, 2000ms, 2600ms); });
    room.sounds(room.exit(rope, Scene::E214ICASAA), "SonidoCuerda.wav");
    room.itemUse(room.hotspot("hook spot", topLeft(234, 0, 102, 109)),
                 {.flag = Flag::ganchoc,
                  .item = Item::gancho,
                  .sound = SItem,
                  .reveal = {.pictures = rope},
                  .refusal = {Text::t213a, "ArmarioCerrado.wav"}});
    room.remark(room.hotspot("door", topLeft(125, 170, 100, 140)), Text::t213b);
    room.backArrow(Scene::E212HUBC);
}

// The mallet finds a trunk in the wall; the pulley and the rope bring it down to the floor.
void E214ICASAA(Room& room) {
    const Object hole = room.picture("e214abierto.jpg", centred(236.37, 191.87, 100, 85)).transparent();
    const Object walledTrunk = room.picture("e214bauld.png", centred(235.75, 198.37, 69, 67)).transparent();
    const Object floorTrunk = room.picture("e124baulf.png", centred(226.12, 225.5, 152, 102)).transparent();
    const Object padlock = room.picture("e214candado.png", centred(241.25, 241.375, 14, 22)).transparent();
    const Object rope = room.picture("e214soga.png", centred(165.75, 265.12, 144, 131)).transparent();
    const Object pulley = room.picture("e214polea.png", centred(120.37, 170, 71, 41)).transparent();
    room.pickUp(room.picture("e214escalera.png", centred(369, 147.875, 116, 213)), Flag::escalerat, Item::escalera)
        .stopsTouch();
    padlock.show(!room.has(Flag::candadoba));
    room.exit(floorTrunk, Scene::E215BAUL);

    room.itemUse(room.hotspot("wall", topLeft(165, 140, 150, 110)),
                 {.flag = Flag::agujeroa,
                  .item = Item::martillo,
                  .sound = "PicarMuro.wav",
                  .reveal = {.pictures = hole, .time = 2750ms, .delay = 250ms},
                  .moves = {{.picture = walledTrunk, .to = {.alpha = 1}, .time = 2750ms, .delay = 300ms}},
                  .refusal = {Text::t214a},
                  .nearMisses = {{Item::hacha, {Text::t214e}}}});

    // The pulley comes down the post and hooks into its eye.
    room.itemUse(room.hotspot("beam", topLeft(60, 100, 80, 180)),
                 {.flag = Flag::poleac,
                  .item = Item::polea,
                  .sound = SItem,
                  .reveal = {.pictures = pulley, .time = 200ms},
                  .moves = {{.picture = pulley, .to = {.y = 238}, .time = 600ms, .delay = 300ms}},
                  .refusal = {Text::t214b}});

    // The rope takes the trunk out of the wall, and a moment later it lands on the floor.
    constexpr Ms outOfTheWall = 1000ms, landed = 1300ms, outOfSight = outOfTheWall + 500ms;
    const Action lower = [=, &room] {
        rope.fadeIn(500ms).fadeOut(500ms, outOfTheWall);
        room.playAfter(landed, "AbrirCloset.wav");
        // The trunk may still be fading into the wall, and must not come back when that fade ends.
        room.after(outOfSight, [=] { walledTrunk.hide(); });
    };
    room.itemUse(walledTrunk, {.flag = Flag::baulf,
                               .item = Item::soga,
                               .when = room.once(Flag::poleac),
                               .sound = "SonidoCuerda.wav",
                               .reveal = {.pictures = {floorTrunk, padlock}, .time = 400ms, .delay = landed},
                               .conceal = {.pictures = walledTrunk, .time = 500ms, .delay = outOfTheWall},
                               .effect = lower,
                               .refusal = {Text::t214d},
                               .tooSoon = Refusal{Text::t214c}});
    room.backArrow(Scene::E213CASAA, {.corner = {20, 210}});
}

// The bolt cutters do their last job on the trunk's padlock.
void E215BAUL(Room& room) {
    const Object lid = room.picture("e215abierto.jpg", centred(240, 102.25, 568, 268)).transparent();
    // The raised lid is there the moment the trunk starts to open, so that nothing shows through it.
    const Object raised = room.picture("e215tapa.png", centred(240, 102.25, 568, 268)).transparent();
    const Object padlock = room.picture("e2015candado.png", centred(285.625, 229.125, 45, 71)).pivotAt(pivot::top);
    room.itemUse(padlock, {.flag = Flag::candadoba,
                           .item = Item::cizalla,
                           .sound = SItem,
                           .reveal = {.pictures = lid, .time = 800ms, .delay = 500ms},
                           .conceal = {.pictures = padlock},
                           .moves = {{.picture = raised, .to = {.alpha = 1}, .time = 0ms, .delay = 500ms}},
                           .effect = [&room] { room.playAfter(500ms, "AbrirPuerta.wav"); },
                           .refusal = {Text::t215a, "ArmarioCerrado.wav", rattle(padlock, -10, 200ms)}});
    room.exit(topLeft(80, 90, 350, 400), Scene::E215IBAUL, room.once(Flag::candadoba));
    room.backArrow(Scene::E214ICASAA);
}

void E215IBAUL(Room& room) {
    room.pickUp(room.picture("e215anzuelo.png", centred(173, 222.625, 57, 99)), Flag::anzuelotomado, Item::anzuelo);
    room.pickUp(room.picture("e215jack.png", centred(290.25, 172.125, 169, 208)), Flag::gatat, Item::gata);
    room.backArrow(Scene::E215BAUL);
}

}  // namespace malasuerte
