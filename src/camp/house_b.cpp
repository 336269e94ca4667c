/*
 * Builds the second house, from its door through the main room to the painting and to the annex
 * with its locked desk. The painting gives the clue to the dials, and the key slot takes a key
 * found elsewhere. Turning that key with the dials right sets the flag by which the annex shows
 * the desk open and leads into it instead of to its lock.
 */
#include "room/locks.h"

namespace malasuerte {

void E216CASAB(Room& room) {
    const Object open = room.picture("e216abierto.jpg", centred(254, 185, 57, 129));
    room.swingDoor(room.hotspot("door", topLeft(210, 95, 100, 200)), open, Scene::E217ICASAB);
    room.backArrow(Scene::E212HUBC);
}

void E217ICASAB(Room& room) {
    room.exit(topLeft(40, 30, 90, 220), Scene::E218ANEXO);
    room.exit(topLeft(340, 15, 110, 150), Scene::E217CUADRO);
    room.backArrow(Scene::E216CASAB);
}

// The painting's four quills lie as the desk's dials must.
void E217CUADRO(Room& room) {
    room.pickUp(room.picture("e217llavep.png", centred(287.875, 242.125, 39, 19)), Flag::llavecitat, Item::llavep);
    // Noted as soon as the painting is looked at, with no tap needed.
    room.game.noteClue(Flag::pista05);
    room.backArrow(Scene::E217ICASAB);
}

void E218ANEXO(Room& room) {
    // One reading of the flag decides both the picture and the destination, so the two cannot
    // disagree.
    const bool open = room.has(Flag::escritorioa);
    room.picture("e218abierto.jpg", centred(302, 140.5, 212, 43)).opaque(open);
    room.exit(room.hotspot("desk", topLeft(180, 120, 240, 160)), open ? Scene::E221IESCRITORIO : Scene::E221ESCRITORIO);
    room.backArrow(Scene::E217ICASAB);
}

// The rusty key turns only while all four dials are right.
void E221ESCRITORIO(Room& room) {
    constexpr std::array centres{Point{163.5, 52.25}, Point{318.75, 53.75}, Point{163.5, 185.75},
                                 Point{309.25, 185.75}};
    // The dials and the key capture this by copy, so the copies have to share one set of
    // positions.
    const CombinationLock lock(answers::desk);
    for (std::size_t place = 0; place < centres.size(); ++place) {
        const Object dial = room.picture("e221dial.png", {centres[place], {50, 52}});
        dial.onTap([=, &room] {
            room.play("GiroMecanico.wav");
            // Each tap goes one step through 0, 45, 90 and 135 degrees; from 135 the sum is 180,
            // which wraps to 0.
            lock[place] = (lock[place] + 45) % 180;
            dial.set({.rotation = lock[place]});
        });
    }

    const Object key = room.picture("e221llave.png", centred(243.75, 68.625, 15, 57)).transparent();
    // The mark starts false and is held by pointer, since the handler cannot change its own
    // captures. It stops a second tap from turning the key again and leaving twice.
    key.onTap([=, &room, jiggle = rattle(key, 10, 200ms), turning = std::make_shared<bool>()] {
        if (*turning) return;
        if (!lock.matches()) return room.refuse({.sound = "AbrirMecanismo.wav", .effect = jiggle});
        *turning = true;
        room.play("AbrirCajaMetal.wav");
        key.to({.rotation = key.rotation() + 180}, 1000ms);
        // Set before the scene changes, because the annex reads the flag while it is being built.
        room.set(Flag::escritorioa);
        // The same 1000 ms as the key's turn, so the room is left just as the turn ends.
        room.after(1000ms, [&room] {
            room.leave(Scene::E218ANEXO);
            room.play("AbrirPuerta.wav");
        });
    });
    room.itemUse(room.hotspot("key slot", topLeft(190, 5, 100, 100)), {.flag = Flag::llaveec,
                                                                       .item = Item::llavemetal,
                                                                       .sound = SItem,
                                                                       .reveal = {.pictures = key, .time = 200ms},
                                                                       .refusal = {Text::t221a, "ArmarioCerrado.wav"}});
    room.backArrow(Scene::E218ANEXO);
}

// The trough's picture lies beneath; the desk's own well covers it.
void E221IESCRITORIO(Room& room) {
    room.borrowBackground("E108BEBEDERO.jpg");
    room.picture("e221cajon.jpg", backdrop);
    room.pickUp(room.picture("e221soga.png", centred(300, 150, 101, 94)).set({.rotation = 35, .scaleY = 1.23}),
                Flag::sogat, Item::soga);
    room.pickUp(room.picture("e215flauta.png", centred(150, 110, 115, 101)).set({.rotation = -15}), Flag::flautat,
                Item::flauta);
    room.backArrow(Scene::E218ANEXO);
}

}  // namespace malasuerte
