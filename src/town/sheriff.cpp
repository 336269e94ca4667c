/*
 * The sheriff's office from outside and inside, with the brand register, the trough and the
 * typewriter. The street leads to the first three, and the office to the typewriter. Typing the
 * right word sets clavemi and returns to the office, which opens its drawer with an animation on
 * that first visit and shows it open later. The trough stands apart: the fish-hook used there wins
 * the green key.
 */
#include "room/locks.h"

namespace malasuerte {
namespace {

/// Seven lengths of the trough, a little deeper each time and back up, and then to the middle.
void swim(const Object& piranha) {
    Ms start = 0ms;
    double heading = 1;
    for (const double depth : {120, 140, 160, 180, 160, 140, 120}) {
        // The whole swim is queued at once, with `start` as its clock. The first length reaches
        // 400 at 10s; the turn then sets y 120 and scaleX -1 during the first 300ms of the way
        // back to 100. The seventh length ends at 400 after 70s, and the last move brings the fish
        // to 250.
        piranha.to({.x = heading > 0 ? 400 : 100}, 10s, start);
        start += 10s;
        heading = -heading;
        piranha.to({.y = depth, .scaleX = heading}, 300ms, start);
    }
    piranha.to({.x = 250}, 700ms, start);
}

}  // namespace

void E106COMISARIA(Room& room) {
    const Object open = room.picture("e106abierto.jpg", centred(290.375, 153.625, 62, 136));
    room.swingDoor(room.hotspot("door", topLeft(241, 70, 79, 160)), open, Scene::E109ICOMISARIA);
    room.exit(topLeft(87, 178, 155, 78), Scene::E108BEBEDERO);
    room.letter(topLeft(180, 80, 60, 70), Scene::POP02);
    room.exit(topLeft(321, 70, 121, 92), Scene::E107ROTULO);
    room.backArrow(Scene::E105HUBD);
}

// The brand register, which gives each cattle brand its letter.
void E107ROTULO(Room& room) {
    room.sounds(room.remark(room.hotspot("sign", topLeft(120, 30, 250, 400)), Text::t107a), "papel.wav");
    room.backArrow(Scene::E106COMISARIA);
}

// A piranha guards the green key at the bottom of the trough; the fish-hook gets it out.
void E108BEBEDERO(Room& room) {
    const auto water = [&room] {
        return room.picture("water-fill.png", centred(238, 160, 256, 256))
            .set({.alpha = 0.4, .scaleX = 1.9, .scaleY = 1.05})
            .wobble(4);
    };
    const Object key = room.picture("e108llave.png", centred(240, 160, 80, 96));
    // Water is added twice, here over the key and again after the hook, turned by 180 degrees. The
    // piranha and the hook so move between two layers.
    water();
    swim(room.picture("e108pirana.png", centred(100, 100, 60, 45)).wobble(1));
    const Object hook =
        room.picture("e113anzuelo.png", centred(208, 190, 74, 86)).set({.alpha = 0, .rotation = -45}).mirrored();
    water().set({.rotation = 180});

    const Action fish = [=, &room] {
        // The hook appears by 250ms, rises from y 190 to 170 by 500ms and fades until 1000ms, when
        // the key is handed over. The key's picture starts to fade at 750ms, while the hook is
        // still going.
        hook.fadeIn(250ms).to({.y = 170}, 250ms, 250ms).fadeOut(500ms, 500ms);
        room.giveLater(1000ms, Item::llaveverde);
    };
    room.itemUse(room.background, {.flag = Flag::llavevt,
                                   .item = Item::anzuelo,
                                   .sound = SItem,
                                   .conceal = {.pictures = key, .time = 500ms, .delay = 750ms},
                                   .effect = fish,
                                   .refusal = {Text::t108a}});
    room.backArrow(Scene::E106COMISARIA);
}

// The desk's drawer opens once the typewriter has been given its word.
void E109ICOMISARIA(Room& room) {
    // Must be asked once, before any picture is added, since all three depend on the same answer.
    const bool opensNow = room.setFirstTime(Flag::animarg, room.has(Flag::clavemi));
    const auto inDrawer = [&](const std::string& file, const Box& box, Ms delay) {
        const Object picture = room.picture(file, box);
        // On other visits there is no animation: the picture is hidden before the word is typed
        // and fully shown afterwards.
        if (!opensNow) return picture.opaque(room.has(Flag::clavemi));
        room.playAfter(delay, "AbrirCloset.wav");
        return picture.transparent().fadeIn(500ms, delay);
    };
    inDrawer("e109gaveta.png", centred(234.75, 205.87, 224, 60), 500ms);
    // Comes 100ms after the drawer, as does the star, so that neither shows before the drawer has
    // begun to open.
    room.pickUp(inDrawer("e109pistola.png", centred(222.87, 196, 63, 23), 600ms), Flag::pistolat, Item::revolver);
    room.pickUp(inDrawer("e109estrella.png", centred(282.375, 199.375, 40, 23), 600ms), Flag::estrellat,
                Item::estrella);
    room.exit(topLeft(206, 121, 150, 60), Scene::E109MAQUINA);
    room.backArrow(Scene::E106COMISARIA);
}

// The typewriter wants its word anywhere among the letters typed in this visit.
void E109MAQUINA(Room& room) {
    const SequenceLock lock(answers::typewriter);
    const auto strike = [lock, &room](char letra) {
        room.play("sTecla.wav");
        // The flag check keeps letters typed after the word from opening the lock a second time.
        if (lock.enter(letra) && !room.has(Flag::clavemi)) room.lockOpens(Flag::clavemi, 500ms, Scene::E109ICOMISARIA);
        room.note(lock.inputs());
    };
    const std::pair<std::string_view, Point> rows[] = {
        {"qwertyuiop", {63, 124.62}}, {"asdfghjkl", {72, 163.62}}, {"zxcvbnm", {89, 198.87}}};
    // `auto` copies the row, so `pen` can move along without touching the table. Keys are 35 wide
    // and stand 35 apart: q starts at 63, w at 98 and p at 63 + 9 * 35 = 378.
    for (auto [letters, pen] : rows) {
        for (const char letra : letters) {
            const Object key = room.picture("e109tecla.png", {pen, {35, 36}}).transparent().enable();
            key.onTouch([=](const Touch& touch) {
                // Strikes as the finger goes down, and ignores the later phases so that one press
                // types one letter.
                if (touch.phase != Phase::Began) return true;
                key.fadeIn(200ms).fadeOut(200ms, 200ms);
                strike(letra);
                return true;
            });
            pen.x += 35;
        }
    }
    room.backArrow(Scene::E109ICOMISARIA, {.corner = {25, 210}});
}

}  // namespace malasuerte
