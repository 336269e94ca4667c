/*
 * Three rooms in a row: the warehouse with its locked cabinet, the church behind it and the piano
 * in the church. They share their progress through flags. The piano sets tonadac, and the church
 * reads it on entry to move the pulpit and to close the way to the piano.
 */
#include "room/locks.h"

namespace malasuerte {

// The medium key opens the warehouse's cabinet, which swings open anew on each visit until the blowtorch is taken.
void E128BODEGA(Room& room) {
    const Object torch = room.picture("e128soplete.png", centred(328.75, 258.125, 35, 33)).transparent();
    const Object door = room.picture("e128puerta.png", centred(319.25, 220.37, 62, 108));
    for (const Flag flag : {Flag::puertaba, Flag::sopletet}) room.note(room.has(flag) ? "1" : "0");

    // The torch starts 200ms after the door, so it shows through while the door is still fading.
    // With a delay of 500ms the door fades from 500 to 1000ms and the torch appears from 700 to
    // 1200ms.
    const auto swingOpen = [=, &room](Ms delay) {
        room.play("AbrirPuerta.wav");
        door.fadeOut(500ms, delay);
        torch.fadeIn(500ms, delay + 200ms);
    };
    const Action standOpen = [=, &room] {
        if (room.has(Flag::sopletet)) {
            door.hide();
        } else {
            swingOpen(500ms);
        }
    };
    const Action tug = [shake = shakeY(door, -1), twist = rattle(door, 2, 50ms)] {
        shake();
        twist();
    };
    room.itemUse(door, {.flag = Flag::puertaba,
                        .item = Item::llavem,
                        .sound = SItem,
                        .effect = [=] { swingOpen(0ms); },
                        .finished = standOpen,
                        .refusal = {Text::cerrada, "AbrirCloset.wav", tug}});
    room.pickUp(torch, Flag::sopletet, Item::soplete);
    room.exit(topLeft(90, 40, 140, 240), Scene::E129IGLESIA);
    room.backArrow(Scene::E127HUBI);
}

// After the tune the pulpit slides aside, and a beam of light shows the padlock's dials.
void E129IGLESIA(Room& room) {
    const Object light = room.picture("e129luz.png", centred(243.125, 161.25, 61, 135)).transparent();
    const Object pulpit = room.picture("e129pulpito.png", centred(242.87, 213.62, 42, 41));
    constexpr Pose aside{.x = 215};
    // The slide plays on one visit only, the first with tonadac set. Later visits take the other
    // branch and must end in the same state, which is why both use `aside`.
    if (room.setFirstTime(Flag::animacionp, room.has(Flag::tonadac))) {
        room.play("MoverMadera.wav");
        pulpit.to(aside, 600ms);
        light.fadeIn(1500ms, 500ms);
        room.game.noteClue(Flag::pista08);
    } else if (room.has(Flag::tonadac)) {
        pulpit.set(aside);
        light.opaque();
    }
    room.exit(topLeft(85, 140, 100, 120), Scene::E130PIANO, room.until(Flag::tonadac));
    room.backArrow(Scene::E128BODEGA);
}

// The piano wants the record's tune anywhere among the notes played in this visit.
void E130PIANO(Room& room) {
    struct Key {
        std::string note;
        double x;
        double tilt = 0;
        double length = 185;
    };
    const Key keys[] = {{"do", 78.37},       {"re", 132.37},     {"mi", 187.37},         {"fa", 242.37, -1},
                        {"sol", 295.37, -3}, {"la", 348.37, -3}, {"si", 403.37, -3, 187}};
    // Each key's handler holds its own copy of the lock, so the tune can only be recognised if the
    // copies share one record of the notes.
    const SequenceLock lock(answers::piano);
    char digit = '1';
    for (const Key& key : keys) {
        const Object flash = room.content().rectangle(centred(key.x, 153.25, 55, key.length), {95, 60, 27});
        // `keys` is gone once this function returns, so the handler must own its note; [=] copies
        // the whole Key although the loop variable is a reference. It also fixes the digit, '1'
        // for do up to '7' for si, before the increment below.
        flash.set({.alpha = 0, .rotation = key.tilt}).enable().onTap([=, &room] {
            room.play(key.note + ".wav");
            flash.through({{.alpha = 0.6}, {.alpha = 0}}, 300ms);
            if (lock.enter(digit) && !room.has(Flag::tonadac))
                room.lockOpens(Flag::tonadac, 1500ms, Scene::E129IGLESIA);
            room.note(lock.inputs());
        });
        ++digit;
    }
    room.backArrow(Scene::E129IGLESIA, {.corner = {220, 250}});
}

}  // namespace malasuerte
