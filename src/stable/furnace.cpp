/*
 * Runs the furnace room as a chain of item steps whose flags record how far the melting has come.
 * The oven below and the crucible above share one flame emitter, which the match starts and the
 * blower speeds up. Pictures start transparent and fade in as their steps are done, and the last
 * step clears the crucible and puts the molten gold in the inventory.
 */
#include "room/room.h"

namespace malasuerte {
namespace {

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
    // The handler outlives this call and its captures are const, so the open state sits behind a
    // shared pointer. It starts false on each call, which matches the door picture the room
    // creates transparent.
    spot.onTap([=, &room, isOpen = std::make_shared<bool>()] {
        // With planks in hand this returns at once and leaves the tap to the item step on the same
        // hotspot. After that step the flag stops the toggle, so the door can't be shut over the
        // planks.
        if (room.has(Flag::maderac) || room.selected() != Item::vacio) return;
        *isOpen = !*isOpen;
        room.play("AbrirHorno.wav");
        open.to({.alpha = *isOpen ? 1 : 0}, 200ms);
        if (*isOpen) room.mostrarmensaje(Text::t413a);
    });
}

}  // namespace

// Planks and a match below; the crucible and the nuggets above; the blower to melt them and the gloves to lift them.
// Steps that share a picture answer in turn, so one tap can finish a step and ask for the next.
void E413RUINAS(Room& room) {
    const Object door = room.picture("e413abierto.png", centred(287.625, 223.625, 109, 46)).transparent();
    const Object planks = room.picture("e413madera.png", centred(310.12, 218.62, 54, 36)).transparent();
    const Object crucible = room.picture("e413crisol.png", centred(293.25, 172.5, 81, 26)).transparent();
    const Object nuggets = room.picture("e413oro.png", centred(307.625, 171.5, 37, 20)).transparent();
    const Object molten = room.picture("e413fundido.png", centred(309.875, 172.875, 29, 12)).transparent();
    // Created on each visit but not started here: a fire lit earlier starts it below, otherwise
    // the match does.
    const auto flame = room.emitter({.at = {312, 220}, .scale = 0.5, .looping = true, .emissions = {{llama, 1}}});

    const Object oven = room.hotspot("oven", topLeft(260, 190, 100, 80));
    ovenDoor(room, oven, door);
    room.itemUse(oven, {.flag = Flag::maderac,
                        .item = Item::maderac,
                        .sound = "Slibro.wav",
                        .reveal = {.pictures = door, .time = 200ms},
                        .moves = {{.picture = planks, .to = {.alpha = 1}, .time = 300ms}}});
    if (room.has(Flag::fuegoe)) {
        flame->start();
    } else {
        // Attached when the fire is unlit on entry. Other items return without effect, since the
        // planks are also a target for the blower.
        planks.onTap([=, &room] {
            if (room.selected() != Item::fosforos) return;
            room.set(Flag::fuegoe);
            room.clearMessage();
            room.play("sfosforo.wav");
            flame->start();
            room.game.hud.cerrarinventario();
        });
    }

    // This area and the oven's overlap between y 190 and 200, so stopsTouch matters: a tap in that
    // strip belongs to one step.
    room.itemUse(room.hotspot("furnace top", topLeft(270, 140, 80, 60)),
                 {.flag = Flag::crisolc,
                  .item = Item::crisol,
                  .sound = SItem,
                  .reveal = {.pictures = crucible, .time = 200ms},
                  .stopsTouch = true});
    room.itemUse(
        crucible,
        {.flag = Flag::oroc, .item = Item::oro, .sound = SItem, .reveal = {.pictures = nuggets, .time = 200ms}});
    // The condition on oroc keeps the blower from showing molten gold in a crucible that holds
    // none. Nuggets fade out over the same 1500ms in which the melt fades in, so one seems to turn
    // into the other.
    room.itemUse({planks, crucible}, {.flag = Flag::fsoplado,
                                      .item = Item::soplador,
                                      .fate = Fate::KeptSelected,
                                      .when = room.once(Flag::oroc),
                                      .sound = SItem,
                                      .reveal = {.pictures = molten, .time = 1500ms},
                                      .conceal = {.pictures = nuggets, .time = 1500ms},
                                      .effect = [=] { flame->setRate(6); },
                                      .refusal = {Text::t413b}});
    // Gloves used 500ms into the 1500ms melt would leave 1000ms of fading still to run, longer
    // than the 300ms fade here, so the cancelling has to come first.
    const Action lift = [=, &room] {
        // The melt may still be under way, and must not bring the gold back when it ends.
        for (const Object& gold : {nuggets, molten}) gold.cancelTransitions().fadeOut(300ms);
        room.game.inventario.agregarItem(Item::fundido);
    };
    room.itemUse(crucible, {.flag = Flag::crisolct,
                            .item = Item::guantes,
                            .when = room.once(Flag::fsoplado),
                            .sound = SItem,
                            .conceal = {.pictures = {crucible, nuggets, molten}, .time = 300ms},
                            .effect = lift,
                            .refusal = {Text::t413c}});
    room.backArrow(Scene::E410HUBCASAS);
}

}  // namespace malasuerte
