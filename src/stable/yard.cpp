/*
 * Links the yard to its five neighbours and runs the mailbox puzzle that hides the pipe. Each
 * mailbox tap toggles a picture, and openings feed one letter to a shared sequence lock. Solving
 * it sets a flag that later visits read to show the pipe without the puzzle.
 */
#include "room/locks.h"

namespace malasuerte {

void E401ESTABLO(Room& room) {
    room.exit(topLeft(0, 40, 95, 160), Scene::E406HUBVAGON);
    room.exit(topLeft(200, 20, 190, 155), Scene::E403ENTRADA);
    room.exit(topLeft(280, 175, 139, 108), Scene::E402BUZONES);
    room.exit(topLeft(95, 10, 100, 140), Scene::E406TANQUE);
    room.exit(topLeft(390, 90, 114, 82), Scene::E405CARRETA);
    room.backArrow(Scene::E121DERECHA, {.corner = {25, 205}});
}

// Opened in the right order, the mailboxes give up the pipe. Shutting one in between does no harm.
void E402BUZONES(Room& room) {
    // Read once on entry, so after solving the puzzle the red, pale and grey boxes still react
    // until the room is built again.
    const bool solved = room.has(Flag::buzonesa);
    const Object red = room.picture("e402rojo.png", centred(48.25, 113.5, 83, 133)).transparent();
    const Object pale = room.picture("e402blanco.png", centred(141.25, 166.87, 108, 149)).transparent();
    const Object grey = room.picture("e402gris.png", centred(193.25, 184.37, 106, 160)).transparent();
    const Object green =
        room.picture("e402verde.png", centred(282.75, 210.12, 163, 209)).opaque(solved && !room.has(Flag::tuberiat));
    const Object pipe = room.picture("e402empalme.png", centred(317.125, 197.375, 37, 40)).opaque(solved);
    room.pickUp(pipe, Flag::tuberiat, Item::tuberia);

    // The tap handlers below capture this by copy, so a sequence across four boxes relies on the
    // copies sharing their progress.
    const SequenceLock lock(answers::mailboxes);
    const auto mailbox = [&](char letter, const Object& open, const Box& area) {
        const Object spot = room.hotspot(std::string("mailbox ") + letter, area);
        if (solved) return;
        spot.onTap([=, &room] {
            // Once solved, the green box must not be shut, or it would hide the box the pipe lies
            // in.
            if (letter == 'v' && room.has(Flag::buzonesa)) return;
            room.play("MetalCerrado.wav");
            const bool opening = open.alpha() == 0;
            open.opaque(opening);
            // Closing a box enters no letter. The last check matters when the order is repeated in
            // the same visit after the pipe was taken: without it the pipe would reappear.
            if (!opening || !lock.enter(letter) || room.has(Flag::tuberiat)) return;
            room.play(SItem);
            room.set(Flag::buzonesa);
            // The pipe lies in the green box, so that one must be open to show it.
            green.opaque();
            pipe.opaque();
        });
    };
    mailbox('r', red, topLeft(15, 25, 100, 120));
    mailbox('b', pale, topLeft(115, 90, 70, 100));
    mailbox('g', grey, topLeft(185, 90, 80, 130));
    mailbox('v', green, topLeft(270, 90, 120, 150));
    room.backArrow(Scene::E401ESTABLO);
}

}  // namespace malasuerte
