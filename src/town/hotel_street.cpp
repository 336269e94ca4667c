/*
 * The street before the hotel, with two locked ways in and the cellar behind the first. The gate
 * and the hotel door follow one pattern: until its flag is set the door leads to a lock scene, and
 * that scene sets the flag and returns to the street. The gate wants a pattern of swipes on five
 * bolts, the hotel door an item used on its keyhole. The cellar holds the drill and a key.
 */
#include "room/locks.h"

namespace malasuerte {

void E112HUBHOTEL(Room& room) {
    const Object open = room.picture("e112abierto.jpg", centred(102, 207.25, 68, 76));
    room.remark(room.hotspot("right side", topLeft(380, 60, 250, 200)), Text::t112a);
    room.swingDoor(room.hotspot("gate", topLeft(0, 20, 160, 225)), open, Scene::E113BODEGA,
                   {.time = 500ms, .lockedUntil = Flag::portonbc, .lock = Scene::E112PORTON});
    room.exit(topLeft(159, 95, 84, 160), Scene::E117HUBCENTRAL);
    room.exit(topLeft(243, 95, 137, 160), Scene::E115HOTEL);
    room.backArrow(Scene::E105HUBD, {.corner = {25, 205}});
}

// Five bolts that spring back after a swipe, but remember which way they last went.
void E112PORTON(Room& room) {
    constexpr std::array heights{32.37, 74.62, 117.0, 159.12, 201.37};
    // One letter for each bolt from the top, shared by all five handlers: 'c' until it is first
    // swiped, then 'i' for left or 'd' for right. It belongs to this visit, so leaving the room
    // starts the pattern over.
    const auto pattern = std::make_shared<std::string>(heights.size(), 'c');
    for (std::size_t place = 0; place < heights.size(); ++place) {
        const Object bolt = room.picture("e112bloque.png", centred(240, heights[place], 111, 40));
        bolt.onTouch([=, &room, enMovimiento = std::make_shared<bool>()](const Touch& touch) {
            const double travel = touch.at.x - touch.start.x;
            if (touch.phase != Phase::Moved || std::abs(travel) < swipeDistance) return false;
            // A single drag sends many moves, and the bolt's flag lets only one of them count
            // until it has sprung back. Once the pattern is right no swipe can spoil it while the
            // scene waits to change.
            if (*enMovimiento || *pattern == answers::bolts) return false;
            (*pattern)[place] = travel < 0 ? 'i' : 'd';
            *enMovimiento = true;
            room.play("AbrirCloset.wav");
            bolt.through({{.x = travel < 0 ? 220 : 260}, {.x = 240}}, 200ms);
            // Matches the bolt's trip of two 200ms legs, out to 220 or 260 and back to 240.
            room.after(400ms, [enMovimiento] { *enMovimiento = false; });
            room.note(pattern->substr(place, 1));
            if (*pattern == answers::bolts) room.lockOpens(Flag::portonbc, 1000ms, Scene::E112HUBHOTEL);
            return false;
        });
    }
    room.backArrow(Scene::E112HUBHOTEL);
}

void E113BODEGA(Room& room) {
    room.exit(topLeft(105, 170, 100, 110), Scene::E113ICAJA);
    room.backArrow(Scene::E112HUBHOTEL);
}

void E113ICAJA(Room& room) {
    room.borrowBackground("E108BEBEDERO.jpg").set({.scaleY = -1}).desaturate(0.2);
    // The cellar's own dust over the trough's boards, with the clean prints of the drill and the key.
    room.picture("e113polvo.png", centred(238, 160, 452, 252));
    const Object key = room.picture("e113llave.png", centred(361.75, 200, 56, 50)).mirrored().set({.rotation = -90});
    // This is the key that the cabinet in E128BODEGA asks for.
    room.pickUp(key, Flag::llavept, Item::llavem);
    room.pickUp(room.picture("e113taladro.png", centred(212.5, 182.5, 165, 100)), Flag::taladrot, Item::taladro);
    room.backArrow(Scene::E113BODEGA);
}

void E115HOTEL(Room& room) {
    const Object open = room.picture("e115abierto.jpg", centred(415.62, 176.87, 68, 94));
    room.swingDoor(room.hotspot("door", topLeft(376, 120, 75, 120)), open, Scene::E116IHOTEL,
                   {.time = 500ms, .lockedUntil = Flag::photela, .lock = Scene::E115PHOTEL});
    room.backArrow(Scene::E112HUBHOTEL);
}

// The hotel's lock is a clockwork. Its hands only rattle; the hand tool turns it.
void E115PHOTEL(Room& room) {
    const Object keyhole = room.picture("e115vacio.jpg", centred(272.25, 142.25, 29, 39)).transparent().enable();
    const Object right = room.picture("e115manecilla.png", centred(276.5, 56, 54, 54));
    const Object left = room.picture("e115manecilla.png", centred(194, 55, 54, 54)).mirrored();
    const Object tool = room.picture("e115llave.png", centred(274, 138.5, 277, 277)).transparent();
    for (const Object& hand : {right, left}) {
        // A tap on either hand shakes both, in mirrored directions. Each ends at rotation 0, so
        // the rattle can be repeated without the hands drifting.
        hand.onTap([=, &room] {
            room.play("CajaCerrada.wav");
            right.through({{.rotation = 60}, {.rotation = -30}, {.rotation = 0}}, 100ms);
            left.through({{.rotation = -60}, {.rotation = 30}, {.rotation = 0}}, 100ms);
        });
    }
    const Action turn = [=, &room] {
        // The tool is fully visible at 200ms, turns from 300ms in two legs of 350ms and rests at
        // 1000ms. The sound starts with the turn, and the scene changes at 1500ms, after both legs
        // are over.
        tool.fadeIn(200ms).through({{.rotation = 30}, {.rotation = 0}}, 350ms, 300ms);
        room.playAfter(300ms, "AbrirMecanismo.wav");
        room.leaveLater(1500ms, Scene::E115HOTEL);
    };
    room.itemUse(keyhole, {.flag = Flag::photela,
                           .item = Item::herramienta,
                           .sound = SItem,
                           .effect = turn,
                           .refusal = {Text::t115a, "ColocarMetal.wav"}});
    room.backArrow(Scene::E115HOTEL);
}

}  // namespace malasuerte
