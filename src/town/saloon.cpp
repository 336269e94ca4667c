/*
 * The saloon's outside and bar, then a second building with a machine that clears a barred door.
 * The bar reads three flags, one for each bottle shelf, to choose the pictures and to close the
 * exits to solved shelves. When all three are set, one animation brings up the rum. In the machine
 * room the belt starts the machine, which slides the bars aside. In both rooms the animated
 * object's final position is what allows the next step.
 */
#include "room/room.h"

namespace malasuerte {

// The swing doors creak once on the way in and once on the way back.
void E122EBAR(Room& room) {
    // Holds the game and not the room, because its second run comes 200ms after the tap, when the
    // exit may already have left the room.
    const Action creak = [&game = room.game] { game.play("AbrirPuerta.wav", {.cutOff = 1000ms}); };
    room.exit(topLeft(188, 115, 126, 198), Scene::E120ISALON).onTap([=, &room] {
        creak();
        room.game.after(200ms, creak);
    });
    room.backArrow(Scene::E117HUBCENTRAL);
}

// Behind the bar. With all three shelves in order the middle one drops, and the rum rises in its place.
void E120ISALON(Room& room) {
    // Adds both states of a shelf and shows one of them. The solved picture is returned because
    // the middle one has to move later; the side shelves ignore it.
    const auto shelf = [&room](const std::string& name, Flag solved, const Box& before, const Box& after) {
        room.picture(name + ".png", before).opaque(!room.has(solved));
        return room.picture(name + "r.png", after).opaque(room.has(solved));
    };
    const Box left = centred(143.875, 145.375, 57, 45);
    const Box right = centred(342.375, 145.375, 54, 43);
    shelf("e120verde", Flag::bverdesr, left, left);
    const Object middle =
        shelf("e120amarillo", Flag::bamarillasr, centred(243.625, 145.125, 57, 45), centred(240, 145, 57, 45));
    shelf("e120naranja", Flag::bnaranjasr, right, right);
    const Object rum = room.picture("e120botella.png", centred(238.625, 180, 26, 41));
    // Added after the middle shelf and the rum so that it lies over them, hiding the rum as it
    // waits at y 180 and the shelf that drops there.
    room.picture("e120cbotella.jpg", centred(237, 186, 60, 47));

    constexpr double risen = 147;
    const bool allSolved = room.has(Flag::bverdesr) && room.has(Flag::bamarillasr) && room.has(Flag::bnaranjasr);
    // The shelf sinks from 0 to 1000ms and the rum rises from 1200 to 2200ms, on the first visit
    // with all three solved. Later visits go straight to the end state.
    if (room.setFirstTime(Flag::animbotellas, allSolved)) {
        room.play("GiroMecanismo.wav");
        middle.to({.y = 180}, 1000ms);
        rum.to({.y = risen}, 1000ms, 1200ms);
    } else if (allSolved) {
        middle.hide();
        rum.set({.y = risen});
    }
    // The rum can be taken only at its final height, neither while hidden at 180 nor on its way
    // up. The exact comparison holds because both branches above use `risen` itself.
    room.pickUp(rum, Flag::botellat, Item::ron, {.when = [=] { return rum.y() == risen; }});
    room.pickUp(room.picture("e120fosforos.png", centred(239, 242.5, 33, 14)), Flag::fosforost, Item::fosforos);
    room.picture("e120notas.png", centred(212.125, 222.375, 68, 26)).mirrored();

    room.exit(topLeft(84, 91, 100, 75), Scene::E120BVERDESO, room.until(Flag::bverdesr));
    room.exit(topLeft(185, 91, 107, 75), Scene::E120BVERDES, room.until(Flag::bamarillasr));
    room.exit(topLeft(295, 91, 103, 75), Scene::E120BNARANJAS, room.until(Flag::bnaranjasr));
    room.letter(centred(210, 220, 60, 35), Scene::POP01).onTap([&room] { room.game.hud.cerrarinventario(); });
    room.backArrow(Scene::E122EBAR);
}

void E123SALON(Room& room) {
    room.exit(topLeft(131, 63, 147, 211), Scene::E121DERECHA);
    room.backArrow(Scene::E117HUBCENTRAL);
}

// With the belt fitted, the machine draws the bars from the door to the stable yard.
void E121DERECHA(Room& room) {
    const Object open = room.picture("e121abierto.jpg", centred(354.5, 112.62, 96, 184));
    const Object bars = room.picture("e121barras.png", centred(353.87, 129.62, 131, 114));
    room.picture("e121cbarras.jpg", centred(213.75, 134.62, 179, 138));
    const Object belt = room.picture("e121banda.png", centred(159, 86, 77, 78)).transparent();
    room.picture("e121cbanda.png", centred(158.75, 85.62, 77, 78));
    const Object valve = room.picture("e406valvula.png", centred(200, 170.87, 41, 41));
    room.letter(centred(190, 240, 60, 35), Scene::POP09).stopsTouch();
    const Object machine = room.hotspot("machine", topLeft(80, 10, 220, 200));
    const Object door = room.hotspot("door", topLeft(300, 5, 110, 210));

    constexpr double aside = 255;
    // Adds to the present angle, so that each call turns the valve again; a fixed target of 360
    // would work only once.
    const auto spinValve = [=](Ms time) { valve.to({.rotation = valve.rotation() + 360}, time); };
    const Action drive = [=] {
        for (int beat = 1; beat <= 28; ++beat) {
            // Shakes the belt about its place every 150ms. The first beat starts at 200ms and the
            // last at 28 * 150 + 50 = 4250ms, within the 5000ms that the bars and the valve take.
            belt.through({{.x = 158.5, .y = 85.5}, {.x = 157.5, .y = 84.5}}, 50ms, 150ms * beat + 50ms);
        }
        spinValve(5000ms);
    };
    room.itemUse({machine, door}, {.flag = Flag::mactivada,
                                   .item = Item::banda,
                                   .sound = "MecanismoMetal.wav",
                                   .reveal = {.pictures = belt, .time = 100ms},
                                   .moves = {{.picture = bars, .to = {.x = aside}, .time = 5000ms}},
                                   .effect = drive,
                                   .refusal = {Text::t121a, "GirarValvula.wav", [=] { spinValve(2000ms); }}});
    // The same hotspot also takes the belt above. The door works only once the bars have reached
    // `aside`, so it stays shut during their 5000ms slide.
    room.swingDoor(door, open, Scene::E401ESTABLO, {.when = [=] { return bars.x() == aside; }});
    room.backArrow(Scene::E123SALON);
}

}  // namespace malasuerte
