#include "room/room.h"

namespace malasuerte {

void E305IZQUIERDA(Room& room) {
    room.pickUp(room.picture("e305balde.png", centred(153.375, 100.75, 45, 66)), Flag::baldet, Item::balde);
    room.exit(topLeft(207, 20, 178, 210), Scene::E306ARENAS);
    room.backArrow(Scene::E304HUBGRUTA);
}

// Curtains of falling sand, which take the umbrella every time.
void E306ARENAS(Room& room) {
    const auto curtain = [&room](const std::string& file, const Box& box, double dimmest, Ms dimming, double jitter) {
        const Object layer = room.picture(file, box).set({.alpha = 0.9});
        const double x = box.centre.x;
        // Each cycle starts as the last one ends. Were one to start every half cycle, each dimming would take over
        // from the brightening before it, and the layer would stand still.
        constexpr Ms cycle = 1000ms;
        const Action flicker = [=] {
            layer.to({.x = x + jitter, .alpha = dimmest}, dimming)
                .to({.x = x - jitter, .alpha = 0.9}, cycle - dimming, dimming);
        };
        room.after(500ms, [=, &room] { room.every(cycle, flicker); });
    };
    curtain("e306a4.png", centred(204, 167.25, 231, 380), 0.8, 600ms, 0);
    curtain("e306a3.png", centred(308, 167.25, 231, 380), 0.8, 750ms, 0.5);
    curtain("e306a2.png", centred(216, 160, 371, 381), 0.8, 250ms, 0);
    curtain("e306a1.png", centred(240, 160, 162, 384), 0.75, 500ms, 0.5);
    room.hotspot("sands", topLeft(113, 38, 236, 276)).onTap([&room] {
        if (room.selected() != Item::sombrilla) return room.mostrarmensaje(Text::t306a);
        room.leave(Scene::E307CAMARA);
        room.play(SItem);
    });
    room.backArrow(Scene::E305IZQUIERDA);
}

}  // namespace malasuerte
