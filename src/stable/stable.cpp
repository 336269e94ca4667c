/*
 * Builds the stable's entrance and the pump room behind it. The lever's tap handler is the centre:
 * it reads the flags for the fitted pipe and the placed bucket, and decides between a dry stroke,
 * a splash and a filled bucket. The water picture's alpha then tells whether the bucket can be
 * taken.
 */
#include "room/room.h"

namespace malasuerte {

void E403ENTRADA(Room& room) {
    const Object open = room.picture("e403abierto.png", centred(236.5, 199.5, 147, 137));
    room.swingDoor(room.hotspot("door", topLeft(150, 120, 175, 155)), open, Scene::E404IESTABLO);
    room.backArrow(Scene::E401ESTABLO);
}

// The pump gives water once the tank's pipe is fitted, and fills the bucket if that stands under the spout.
void E404IESTABLO(Room& room) {
    const Object lever = room.picture("e404palanca.png", centred(241, 90.5, 228, 228));
    const Object piston = room.picture("e404piston.png", centred(215, 96.25, 12, 49));
    room.picture("e404bomba.png", centred(215.87, 161.87, 65, 156));
    const Object jet = room.picture("e404chorro.png", centred(241.25, 206.75, 16, 49)).transparent();
    // Bucket and water share one box so that the water lies exactly over the bucket.
    const Box underSpout = centred(242, 203.25, 53, 78);
    const Object bucket = room.picture("e404balde.png", underSpout).transparent();
    const Object water = room.picture("e404agua.png", underSpout).opaque(room.has(Flag::blleno));

    room.itemUse(room.hotspot("spout", topLeft(200, 180, 80, 100)), {.flag = Flag::baldec,
                                                                     .item = Item::balde,
                                                                     .sound = SItem,
                                                                     .reveal = {.pictures = bucket, .time = 200ms},
                                                                     .nearMisses = {{Item::botellon, {Text::t404b}}},
                                                                     .stopsTouch = true});
    // A full bucket ends the lever's work. Without the pipe, two 600ms sounds run back to back,
    // the message appears and the handler returns before any water flows.
    lever.onTap([=, &room] {
        if (room.has(Flag::blleno)) return;
        lever.to({.rotation = -50}, 600ms).to({.rotation = 0}, 1000ms, 600ms);
        piston.to({.y = 118.87}, 600ms).to({.y = 96}, 1000ms, 600ms);
        if (!room.has(Flag::tuberiac)) {
            for (const Ms delay : {0ms, 600ms}) room.playAfter(delay, "GirarValvula.wav", {.cutOff = 600ms});
            return room.mostrarmensaje(Text::t404a);
        }
        // The jet's 600ms delay matches the lever's downstroke, so water comes when the lever is
        // down.
        jet.fadeIn(1000ms, 600ms).fadeOut(1000ms, 1500ms);
        room.playAfter(600ms, "sSalpicar.wav", {.repeats = 1});
        // Without a bucket in place the jet still runs, but the water picture stays hidden. With
        // one, the water waits 1000ms and fades in for 1500ms, so the bucket can be taken after
        // 2500ms; on a later visit the flag shows it full at once.
        if (room.setFirstTime(Flag::blleno, room.has(Flag::baldec))) water.fadeIn(1500ms, 1000ms);
    });
    // Taken, the full bucket fades and its water is gone at once.
    room.pickUp(bucket, Flag::bllenot, Item::baldel, {.when = [=] { return water.alpha() == 1; }, .vanishing = water});
    room.backArrow(Scene::E403ENTRADA);
}

}  // namespace malasuerte
