/*
 * Builds three rooms that are tied together by flags: the lever puzzle and the sluice gate each
 * set one, and the room before them draws its distant pictures from those flags. Each puzzle also
 * uncovers an item to pick up, whose picture stays unseen until the puzzle is solved.
 */
#include "room/locks.h"

namespace malasuerte {

void E207MINAS(Room& room) {
    room.pickUp(room.picture("e405gancho.png", centred(232, 200, 61, 54)), Flag::ganchot, Item::gancho);
    // From afar, the raised sluice gate, and the gold behind it while it lies there.
    const Box sluice = centred(369.125, 135.25, 34, 49);
    room.picture("e207compuerta.png", sluice).opaque(room.has(Flag::compuertaa));
    room.picture("e207oro.png", sluice).opaque(room.has(Flag::compuertaa) && !room.has(Flag::orot));
    room.picture("e207abierto.png", centred(27.625, 146, 73, 42)).opaque(room.has(Flag::palancasr));
    room.exit(topLeft(-20, 60, 180, 130), Scene::E208CARROS);
    room.exit(topLeft(300, 30, 200, 200), Scene::E209COMPUERTA);
    room.backArrow(Scene::E204HUB);
}

// Four levers. Pulled in the right order, they open the compartment with the boots.
void E208CARROS(Room& room) {
    // The picture is made at the origin and then placed by its pivot, so x and y name the hinge;
    // scaling and rotating leave that point where it is.
    const auto lever = [&room](double hingeX, double hingeY, double scale) {
        return room.picture("e208palanca.png", centred(0, 0, 52, 128))
            .pivotAt(pivot::bottomLeft)
            .set({.x = hingeX, .y = hingeY, .scale = scale});
    };
    const Objects levers{lever(111.62, 204.25, 1), lever(265.62, 155.12, 0.9), lever(319.87, 150.12, 0.9),
                         lever(387.25, 152.62, 0.8)};
    room.picture("e208ca.png", centred(270.62, 187.37, 84, 82));
    room.picture("e208cb.png", centred(371.25, 189.5, 60, 69));
    const bool solved = room.has(Flag::palancasr);
    const Object compartment = room.picture("e208abierto.png", centred(208, 175.5, 206, 119)).opaque(solved);
    const Object boots = room.picture("e208botas.png", centred(239.75, 165.25, 50, 48)).opaque(solved);
    room.pickUp(boots, Flag::botast, Item::botas);
    room.backArrow(Scene::E207MINAS);
    // The pictures above are needed in either state, but a solved room returns here, so its levers
    // get no tap handlers.
    if (solved) return;

    const SequenceLock lock(answers::levers);
    char letter = 'a';
    for (const Object& pulled : levers) {
        // The copying capture gives each handler its own Object, letter and lock, so none depends
        // on locals that are gone when the function returns. For the order to count across four
        // levers, the copies of the lock have to share their progress.
        pulled.onTap([=, &room] {
            room.play("PalancaMetal.wav");
            pulled.through({{.rotation = 20}, {.rotation = 0}}, 250ms);
            // Entering the letter is an argument of the call, so every pull reaches the lock,
            // whatever the flag says.
            if (!room.setFirstTime(Flag::palancasr, lock.enter(letter))) return;
            room.play("AbrirCajaMetal.wav");
            compartment.fadeIn(500ms, 650ms);
            boots.fadeIn(500ms, 750ms);
        });
        ++letter;
    }
}

// Oiled, the sluice gate slides up from the gold.
void E209COMPUERTA(Room& room) {
    const Object gate = room.picture("e209compuerta.png", centred(199.37, 130.62, 66, 103));
    room.picture("e209ccomp.png", centred(201.25, 99.25, 95, 176));
    const Object gold = room.picture("e209oro.png", centred(188.25, 177.25, 77, 33)).transparent();
    // One unit up and back to the y at which the gate was built, so a refusal leaves it in place.
    const Action stick = [=] { gate.through({{.y = 130.62}, {.y = 129.62}, {.y = 130.62}}, 50ms); };
    room.itemUse(room.hotspot("sluice", topLeft(110, 30, 250, 165)),
                 {.flag = Flag::compuertaa,
                  .item = Item::aceite,
                  .sound = "GirarValvula.wav",
                  .reveal = {.pictures = gold, .time = 500ms, .delay = 500ms},
                  .moves = {{.picture = gate, .to = {.y = 70.62}, .time = 1500ms}},
                  .refusal = {Text::t209a, "ArmarioCerrado.wav", stick}});
    room.pickUp(gold, Flag::orot, Item::oro);
    room.backArrow(Scene::E207MINAS);
}

}  // namespace malasuerte
