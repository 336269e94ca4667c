/*
 * Builds the arrival, the wagon, the crossroads and the station with its close-ups. Each function
 * lays out one screen afresh from the flags, so a change made in one shows in others: the key used
 * in E104ESTACION sets Flag::pverdea, and E101ENTRADA and E103HUB then draw the door open. The two
 * suitcase flags decide in the same way which exits E104ESTACION offers.
 */
#include "room/room.h"

namespace malasuerte {

// Where the train left the hunter: the wagon on the left, the town ahead.
void E101ENTRADA(Room& room) {
    room.picture("e101abierto.jpg", centred(363.25, 100.5, 27, 47)).opaque(room.has(Flag::pverdea));
    room.exit(topLeft(0, 36, 217, 177), Scene::E102TREN);
    room.exit(topLeft(217, 20, 264, 160), Scene::E103HUB);
}

// The bar forces the wagon door; the coal lies behind it.
void E102TREN(Room& room) {
    // The three pictures share one box, so the open wagon replaces the shut door without a shift.
    const Box wagon = centred(189.62, 171.62, 228, 189);
    const Object shut = room.picture("e102puerta.png", wagon);
    const Object open = room.picture("e102abierto.jpg", wagon).transparent();
    // A transparent object takes no touches, so the coal cannot be picked up until the door's
    // reveal has brought it into view.
    const Object coal = room.picture("e102carbon.png", wagon).transparent();
    const Object door = room.hotspot("door", topLeft(89, 60, 212, 217));
    room.itemUse(door, {.flag = Flag::ptrenc,
                        .item = Item::barra,
                        .fate = Fate::KeptSelected,
                        .sound = "AbrirMetal.wav",
                        .reveal = {.pictures = {open, coal}, .time = 400ms},
                        .message = Message::kept,
                        .refusal = {Text::t101a, "MetalCerrado.wav", shakeX(shut, 1)}});
    room.pickUp(coal, Flag::carbont, Item::carbon, {.fade = 200ms});
    room.backArrow(Scene::E101ENTRADA);
}

// The three areas meet edge to edge at x = 170 and x = 310, so no strip between them is dead.
void E103HUB(Room& room) {
    room.picture("e103abierto.jpg", centred(237, 149.75, 47, 86)).opaque(room.has(Flag::pverdea));
    room.exit(topLeft(0, 63, 170, 137), Scene::E124IZQUIERDA);
    room.exit(topLeft(170, 41, 140, 159), Scene::E104ESTACION);
    room.exit(topLeft(310, 63, 171, 137), Scene::E105HUBD);
    room.backArrow(Scene::E101ENTRADA);
}

// The green key opens the station. Behind the door lie two suitcases, which give up their contents only together.
void E104ESTACION(Room& room) {
    const Object door = room.picture("e104puerta.png", centred(227.87, 152, 198, 267));
    const Object bothOpen = room.picture("e104ma.jpg", centred(229.5, 184, 138, 109));
    // With just one of the flags set, this stays transparent and so cannot be tapped.
    room.exit(bothOpen.opaque(room.has(Flag::maletaia) && room.has(Flag::maletada)), Scene::E104MALETA);
    room.exit(centred(375, 100, 100, 100), Scene::E104ROTULO);
    // Both start disabled because they lie behind the closed door; reachSuitcases enables them.
    const Object left = room.exit(topLeft(125, 185, 100, 100), Scene::E104MI, room.until(Flag::maletaia)).enable(false);
    const Object right =
        room.exit(topLeft(225, 185, 100, 100), Scene::E104MD, room.until(Flag::maletada)).enable(false);
    // Serves as effect when the key is used and as finished for a door that is already open, so
    // the suitcases can be reached on later visits too.
    const Action reachSuitcases = [=] {
        left.enable();
        right.enable();
    };
    room.itemUse(door, {.flag = Flag::pverdea,
                        .item = Item::llaveverde,
                        .sound = "AbrirPuerta.wav",
                        .conceal = {.pictures = door, .time = 700ms},
                        .effect = reachSuitcases,
                        .finished = reachSuitcases,
                        .refusal = {Text::cerrada, "PuertaMetalCerrada.wav", shakeX(door, -1)}});
    room.backArrow(Scene::E103HUB);
}

void E104MALETA(Room& room) {
    room.borrowBackground("E104FONDO.jpg");
    room.pickUp(room.picture("e104disco.jpg", centred(348.875, 166.125, 247, 265)), Flag::salvavidast,
                Item::salvavidas);
    room.pickUp(room.picture("e104lamarillo.jpg", centred(184.125, 116.75, 61, 98)), Flag::botellaat, Item::bamarillo);
    room.pickUp(room.picture("e104ganzua.png", centred(160, 240.25, 59, 49)), Flag::ganzuat, Item::ganzua);
    room.backArrow(Scene::E104ESTACION);
}

// The signal arms show which way the gate's bolts go.
void E104ROTULO(Room& room) {
    // Noted on entering, whether or not the sign is tapped.
    room.game.noteClue(Flag::pista01);
    room.remark(room.hotspot("sign", topLeft(100, 30, 260, 200)), Text::t104a);
    room.backArrow(Scene::E104ESTACION);
}

}  // namespace malasuerte
