/*
 * Sets up five rooms: the houses hub, the locked house with its casting room and the furniture
 * behind that, and the ruined furnace. Two chains meet in the inventory. The furnace turns nuggets
 * into molten gold, and the mould in the other house takes that gold and then a bucket of water to
 * yield the emblem. Flags carry progress between rooms and visits, while pictures, emitters and
 * tap handlers are built again each time a room function runs.
 */
#include "room/effects.h"
#include "room/room.h"

namespace malasuerte {
namespace {

// Additive blending makes overlapping flames brighten one another instead of covering what lies
// behind them.
const ParticleType llama{.pictures = {"efllamag.png"},
                         .size = {64, 75},
                         .birthplace = {Birthplace::line, 1},
                         .speed = {3, 5},
                         .angle = {0, 10},
                         .spin = 5,
                         .alpha = {{0}, 0.5, 800ms, -0.2},
                         .scale = {{0.75, 0.5}},
                         .blend = Blend::Add,
                         .lifetime = 10000ms};

/// Until the planks are in, an empty hand opens and shuts the oven's door.
void ovenDoor(Room& room, const Object& spot, const Object& open) {
    // From the shut state, the first tap sets isOpen, fades the door picture to alpha 1 and shows
    // the message; the second clears it and fades back to 0 in silence but for the door's sound.
    // The shared pointer lets the const handler change the value and keep it between taps.
    spot.onTap([=, &room, isOpen = std::make_shared<bool>()] {
        if (room.has(Flag::maderac) || room.selected() != Item::vacio) return;
        *isOpen = !*isOpen;
        room.play("AbrirHorno.wav");
        open.to({.alpha = *isOpen ? 1 : 0}, 200ms);
        if (*isOpen) room.mostrarmensaje(Text::t413a);
    });
}

}  // namespace

void E410HUBCASAS(Room& room) {
    // The open picture depends on caballosr, the same flag that is set when the cart's tile
    // picture is solved.
    room.picture("e410abierto.png", centred(47.5, 145.75, 38, 30)).opaque(room.has(Flag::caballosr));
    room.exit(topLeft(0, 63, 130, 140), Scene::E414CARRETA);
    room.exit(topLeft(130, 41, 174, 160), Scene::E411CASALATON);
    room.exit(topLeft(310, 60, 170, 150), Scene::E413RUINAS);
    room.backArrow(Scene::E406HUBVAGON);
}

void E411CASALATON(Room& room) {
    const Object open = room.picture("e411abierto.jpg", centred(207.875, 224.5, 74, 167));
    // The lock is tied to the platona flag and the ganzua item, so the way to the casting room
    // depends on both.
    room.lockedDoor(room.hotspot("door", topLeft(160, 125, 100, 180)), open, Scene::E412ICASA, Flag::platona,
                    Item::ganzua);
    room.backArrow(Scene::E410HUBCASAS);
}

// Molten gold in the mould, and a bucket of water on that, make the emblem.
void E412ICASA(Room& room) {
    const Object emblem = room.picture("e412emblema.png", centred(258.375, 212.375, 55, 29)).transparent();
    room.pickUp(room.picture("e412botella.png", centred(399, 126.875, 27, 48)), Flag::botellaazt, Item::bverde);
    room.itemUse(room.hotspot("mould", centred(260, 230, 160, 80)), {.flag = Flag::orovm,
                                                                     .item = Item::fundido,
                                                                     .sound = SItem,
                                                                     .reveal = {emblem, 2000ms},
                                                                     .refusal = {Text::t412a}});
    // The steam emitter belongs to the closure and is made once with the room, at the point of
    // this definition, not at the moment the water is used.
    const Action quench = [&room, steam = room.emitter(fumes(0ms))] {
        room.play("sapagar.wav");
        steam->start();
        room.game.inventario.agregarItem(Item::emblema);
    };
    // Water counts only when the emblem has fully appeared, 2000ms after the gold goes in; halfway
    // through the fade alpha is still below 1. The conceal values are picture, time and delay in
    // that order: a 1000ms wait, then a 200ms fade. Swapping the two times would start a slow fade
    // early.
    room.itemUse(emblem, {.flag = Flag::emblemat,
                          .item = Item::baldel,
                          .when = [=] { return emblem.alpha() == 1; },
                          .sound = SItem,
                          .conceal = {emblem, 200ms, 1000ms},
                          .message = Text::util,
                          .effect = quench,
                          .refusal = {Text::t412b}});
    room.sounds(room.exit(topLeft(140, 30, 120, 159), Scene::E413MUEBLE), "AbrirPuerta.wav");
    room.backArrow(Scene::E411CASALATON);
}

void E413MUEBLE(Room& room) {
    room.pickUp(room.picture("e413sombrilla.png", centred(110.125, 168.125, 146, 134)), Flag::sombrillat,
                Item::sombrilla);
    room.letter(centred(290, 95, 90, 50), Scene::POP06);
    room.backArrow(Scene::E412ICASA);
}

// Planks and a match below; the crucible and the nuggets above; the blower to melt them and the gloves to lift them.
// Steps that share a picture answer in turn, so one tap can finish a step and ask for the next.
void E413RUINAS(Room& room) {
    // These five begin invisible and belong to separate steps, so a new step that needs one of
    // them has to fade it in itself.
    const Object door = room.picture("e413abierto.png", centred(287.625, 223.625, 109, 46)).transparent();
    const Object planks = room.picture("e413madera.png", centred(310.12, 218.62, 54, 36)).transparent();
    const Object crucible = room.picture("e413crisol.png", centred(293.25, 172.5, 81, 26)).transparent();
    const Object nuggets = room.picture("e413oro.png", centred(307.625, 171.5, 37, 20)).transparent();
    const Object molten = room.picture("e413fundido.png", centred(309.875, 172.875, 29, 12)).transparent();
    const auto flame = room.emitter({.at = {312, 220}, .scale = 0.5, .looping = true, .emissions = {{llama, 1}}});

    const Object oven = room.hotspot("oven", topLeft(260, 190, 100, 80));
    // The toggle and the planks step share the oven hotspot. They don't clash, because the toggle
    // answers an empty hand and the step needs the planks.
    ovenDoor(room, oven, door);
    room.itemUse(oven, {.flag = Flag::maderac,
                        .item = Item::maderac,
                        .sound = "Slibro.wav",
                        .reveal = {door, 200ms},
                        .moves = {{planks, {.alpha = 1}, 300ms}}});
    // A fire lit on an earlier visit has to be restarted by hand, since the emitter above is new
    // and idle.
    if (room.has(Flag::fuegoe)) {
        flame->start();
    } else {
        planks.onTap([=, &room] {
            if (room.selected() != Item::fosforos) return;
            room.set(Flag::fuegoe);
            room.clearMessage();
            room.play("sfosforo.wav");
            flame->start();
            room.game.hud.cerrarinventario();
        });
    }

    room.itemUse(
        room.hotspot("furnace top", topLeft(270, 140, 80, 60)),
        {.flag = Flag::crisolc, .item = Item::crisol, .sound = SItem, .reveal = {crucible, 200ms}, .stopsTouch = true});
    // The crucible is the target of three steps, added in the order they are played: gold, blower,
    // gloves. Keep that order when adding another.
    room.itemUse(crucible, {.flag = Flag::oroc, .item = Item::oro, .sound = SItem, .reveal = {nuggets, 200ms}});
    // Waiting for oroc means there are nuggets to melt. Both fades last 1500ms, so the nuggets
    // give way to the melt evenly, and KeptSelected leaves the blower in hand.
    room.itemUse({planks, crucible}, {.flag = Flag::fsoplado,
                                      .item = Item::soplador,
                                      .fate = Fate::KeptSelected,
                                      .when = room.once(Flag::oroc),
                                      .sound = SItem,
                                      .reveal = {molten, 1500ms},
                                      .conceal = {nuggets, 1500ms},
                                      .effect = [=] { flame->setRate(6); },
                                      .refusal = {Text::t413b}});
    // If the gloves come 1000ms into the melt, 500ms of the old fade remain, which would outlast
    // the 300ms fade started here were it not cancelled first.
    const Action lift = [=, &room] {
        // The melt may still be under way, and must not bring the gold back when it ends.
        for (const Object& gold : {nuggets, molten}) gold.cancelTransitions().fadeOut(300ms);
        room.game.inventario.agregarItem(Item::fundido);
    };
    // The fsoplado flag is the gate here, not the look of the gold, so the gloves can be used
    // while the melt is still fading in.
    room.itemUse(crucible, {.flag = Flag::crisolct,
                            .item = Item::guantes,
                            .when = room.once(Flag::fsoplado),
                            .sound = SItem,
                            .conceal = {{crucible, nuggets, molten}, 300ms},
                            .effect = lift,
                            .refusal = {Text::t413c}});
    room.backArrow(Scene::E410HUBCASAS);
}

}  // namespace malasuerte
