/*
 * Builds the smithy's street side and its inside, two rooms that lead to each other. Outside, the
 * jack used on the window starts a timed sequence that ends inside; the first entry there sets
 * Flag::phabierta, and that same flag unlocks the outer door.
 */
#include "room/room.h"

namespace malasuerte {

// The door is locked from inside. The jack lifts the window, and the hunter climbs in.
void E125HERRERO(Room& room) {
    const Object open = room.picture("e125abierto.jpg", centred(254.5, 192.25, 87, 207));
    const Object sash = room.picture("e125ventana.png", centred(121.75, 141.625, 56, 49));
    room.picture("e125cventana.jpg", centred(119.125, 90.75, 124, 54));
    const Object rod = room.picture("e125barra.png", centred(123.625, 182.875, 10, 39)).transparent();
    const Object lever =
        room.picture("e125palanca.png", centred(159.375, 187.75, 53, 29)).pivotAt(pivot::left).transparent();
    const Object jack = room.picture("e125jack.png", centred(127.625, 188.125, 33, 43)).transparent();
    const Object window = room.hotspot("window", centred(114.75, 141.5, 140, 140));
    const Object door = room.hotspot("door", centred(250, 190, 120, 220));

    // Runs after this function has returned, so it copies the object handles and keeps a reference
    // only to the room.
    const Action lift = [=, &room] {
        for (const Object& part : {rod, lever, jack}) part.fadeIn(200ms).fadeOut(200ms, 3200ms);
        // Each of the two turns takes 500ms, so a stroke fills 1000ms and the third ends at
        // 3000ms, before the tools start to fade at 3200ms.
        for (int stroke = 0; stroke < 3; ++stroke)
            lever.through({{.rotation = -20}, {.rotation = 0}}, 500ms, 1000ms * stroke);
        room.playAfter(500ms, "MetalCerrado.wav", {.repeats = 4});
        // The rod climbs 33 units, from 182.875 to 149.875, with the same delay and duration as
        // the sash, which also climbs 33, so the two move as one.
        rod.to({.y = 149.875}, 2500ms, 500ms);
        room.leaveLater(4000ms, Scene::E126IHERRERO);
    };
    room.itemUse(window, {.flag = Flag::ventanaa,
                          .item = Item::gata,
                          .sound = SItem,
                          .moves = {{.picture = sash, .to = {.y = 108.625}, .time = 2500ms, .delay = 500ms}},
                          .effect = lift,
                          .finished = [=, &room] { room.exit(window, Scene::E126IHERRERO); },
                          .refusal = {Text::t125a, "ArmarioCerrado.wav", shakeY(sash, -1)}});

    room.swingDoor(door, open, Scene::E126IHERRERO, {.lockedUntil = Flag::phabierta, .enterOnlyWideOpen = true});
    room.backArrow(Scene::E124IZQUIERDA);
}

// Once inside, the hunter unbolts the door for good.
void E126IHERRERO(Room& room) {
    if (room.setFirstTime(Flag::phabierta)) room.mostrarmensaje(Text::t126b);
    room.pickUp(room.picture("e126segueta.png", centred(245.87, 289.62, 108, 36)), Flag::seguetat, Item::segueta);
    room.remark(room.hotspot("back wall", topLeft(10, 40, 420, 160)), Text::t126a);
    room.backArrow(Scene::E125HERRERO);
}

}  // namespace malasuerte
