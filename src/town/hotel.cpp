/*
 * The hotel's rooms: a lobby with five drawers, the sign, the office, and the abacus, papers and
 * record player reached from the office. Each room is built afresh from flags, so the office picks
 * its abacus picture and exit by abacor, which the abacus room sets when solved. The papers and
 * the record player each have one item to use and one clue to note. The record's sound plays on a
 * numbered channel that has to be stopped on the way out.
 */
#include <algorithm>

#include "room/locks.h"
#include "room/physics_drag.h"

namespace malasuerte {
namespace {

constexpr int recordChannel = 22;

/// This arrow also takes the needle off the record.
void backToOffice(Room& room) {
    // The tune is played with Playback::forever, so it needs this explicit stop. An exit added to
    // the record player's room would need the same.
    room.backArrow(Scene::E116OFICINA).onTap([&room] { room.game.platform.stop(recordChannel); });
}

using BeadRow = std::array<Object, 5>;

/// Whether the two beads beside the split lie near where they would with both groups packed against the walls.
bool splitAfter(const BeadRow& row, int leftCount) {
    // With `leftCount` 2 the left beads pack at 160 and 180 and the right ones at 280, 300 and
    // 320. The second bead must then be left of 180 + 25 = 205 and the third right of 280 - 25 =
    // 255. `leftCount` must be 1 to 4, or an index falls outside the row.
    constexpr double width = 20, leftWall = 150, rightWall = 330, tolerance = 25;
    const auto split = static_cast<std::size_t>(leftCount);
    return row[split - 1].x() < leftWall + width * (leftCount - 0.5) + tolerance &&
           row[split].x() > rightWall - width * (4.5 - leftCount) - tolerance;
}

}  // namespace

// The lobby. An open drawer hangs over the one below it; the top one holds the long key.
void E116IHOTEL(Room& room) {
    // Listed from the bottom drawer up, in step with the fronts, which start at y 181.25 and rise
    // by 25. The top drawer is therefore the last, and `drawers.back()` below depends on that.
    constexpr std::array openHeights{194.0, 169.5, 144.0, 119.0, 95.125};
    std::vector<Object> fronts;
    std::vector<Object> drawers;
    for (int i = 0; i < std::ssize(openHeights); ++i)
        fronts.push_back(room.hotspot("drawer", centred(286, 181.25 - 25 * i, 45, 25)));
    for (const double y : openHeights)
        drawers.push_back(room.picture("e116gaveta.png", centred(286, y, 60, 54)).transparent());
    const Object key = room.picture("e116llave.png", centred(287, 84.75, 30, 21)).transparent().stopsTouch();
    // The handlers copy `drawers`, so the vector must be complete before this loop starts.
    for (std::size_t i = 0; i < drawers.size(); ++i) {
        const auto slide = [=, &room](bool open) {
            drawers[i].opaque(open);
            // Runs for whichever drawer moves; the key simply copies the top drawer's alpha and so
            // shows only while that one is open.
            key.set({.alpha = drawers.back().alpha()});
            room.play("AbrirCloset.wav");
        };
        fronts[i].onTap([=] {
            if (drawers[i].alpha() == 0) slide(true);
        });
        // The open drawer lies partly over its own front. Without stopsTouch() the closing tap
        // could go on to the front, which would find alpha 0 and open the drawer again.
        drawers[i].stopsTouch().onTap([=] { slide(false); });
    }
    room.pickUp(key, Flag::llaveot, Item::llaveo, {.fade = 0ms});

    room.exit(topLeft(61, 60, 100, 175), Scene::E116OFICINA);
    room.exit(topLeft(320, 200, 100, 80), Scene::E115ROTULO);
    room.sounds(room.hotspot("bell", topLeft(135, 240, 90, 60)), "campana.wav");
    room.clueSpot(topLeft(220, 5, 140, 65), Flag::pista07, Text::t116c);
    room.backArrow(Scene::E115HOTEL);
}

// The sign that shows how the key board is read on the abacus.
void E115ROTULO(Room& room) {
    room.remark(room.borrowBackground("E115INFO.jpg"), Text::t115b);
    room.backArrow(Scene::E116IHOTEL);
}

void E116OFICINA(Room& room) {
    const bool solved = room.has(Flag::abacor);
    room.picture("e116aresuelto.jpg", centred(111.25, 139.375, 47, 56)).opaque(solved);
    // The target is chosen once, on entry. That is enough because abacor changes in another room,
    // and coming back builds this one again.
    room.exit(room.hotspot("abacus", topLeft(70, 105, 80, 80)), solved ? Scene::E116RESUELTO : Scene::E116ABACO);
    room.exit(topLeft(150, 125, 160, 100), Scene::E116PAPELES);
    room.exit(topLeft(349, 0, 132, 262), Scene::E116HABITACION);
    room.backArrow(Scene::E116IHOTEL);
}

// Every row of beads must be split at its own place when a bead is let go.
void E116ABACO(Room& room) {
    const auto world = std::make_shared<World>(room.stage, room.visit(), 16);
    const auto rows = std::make_shared<std::vector<BeadRow>>();
    const auto released = [rows, &room](const Object& bead) {
        room.note(std::to_string(bead.x()));
        // Rows are paired with answers::abacus by position, so the order of the row() calls below
        // must follow the answer's. A different number of rows would never match.
        if (!std::ranges::equal(*rows, answers::abacus, splitAfter)) return;
        room.set(Flag::abacor);
        // Covers the whole room, so that no bead can be dragged while the sound plays out before
        // the change of scene.
        room.hotspot("solved", backdrop).stopsTouch();
        room.leaveLater(room.play(SItem), Scene::E116RESUELTO);
    };
    using Heights = std::array<double, 5>;
    const auto level = [](double y) { return Heights{y, y, y, y, y}; };
    const auto row = [&](const std::string& file, const Heights& heights, double scaleX = 1) {
        double x = 160.75;
        auto y = heights.begin();
        for (Object& bead : rows->emplace_back()) {
            // The picture is 35 by 20 and turned by 90 degrees, so a bead takes up 20 along its
            // lane. That is the step of x and the `width` in splitAfter. A row starts packed at
            // the left, with centres from 160.75 to 240.75.
            bead = room.picture(file, centred(x, *y++, 35, 20)).set({.rotation = 90, .scaleX = scaleX});
            addDraggable(world, bead, {.type = BodyType::Dynamic, .lane = Axis::X, .density = 10, .damping = 5}, 300,
                         [released, bead] { released(bead); });
            x += 20;
        }
    };
    row("e116naranja.png", {48.25, 48.25, 47.5, 48.25, 48.25});  // the third orange bead sits a little higher
    row("e116azul.png", level(86.25));
    row("e116verde.png", level(133));
    row("e116morado.png", level(178.25));
    row("e116rojo.png", level(223.75), -1);
    row("e116amarilla.png", level(268.75));
    // The walls are 50 wide, so their inner faces stand at 125 + 25 = 150 and 355 - 25 = 330.
    // splitAfter measures from the same two numbers; change them together.
    for (const double x : {125, 355}) world->add(room.hotspot("wall", centred(x, 60, 50, 500)), {});
    room.skipButton(Flag::abacor, Scene::E116RESUELTO);
    room.backArrow(Scene::E116OFICINA);
}

// The abacus has sprung a drawer, with the left suitcase's number in it.
void E116RESUELTO(Room& room) {
    room.remark(room.background, Text::t116e);
    backToOffice(room);
}

// Rubbed with coal, the papers show the safe's four numbers.
void E116PAPELES(Room& room) {
    const Objects numbers{room.picture("e116numeroa.png", centred(202.75, 60.25, 176, 104)),
                          room.picture("e116numerob.png", centred(232.625, 105.625, 291, 137)),
                          room.picture("e116numeroc.png", centred(277.75, 152.125, 292, 134)),
                          room.picture("e116numerod.png", centred(249.75, 212.625, 230, 119))};
    for (const Object& number : numbers) number.opaque(room.has(Flag::mrevelado));
    const Action rub = [=, &room] {
        Ms delay = 0ms;
        for (const Object& number : numbers) {
            // The numbers appear one after another, starting at 0, 500, 1000 and 1500ms, and the
            // last is done at 2000ms.
            number.to({.alpha = 1}, 500ms, delay, outInBack);
            room.playAfter(delay, "escribir.wav");
            delay += 500ms;
        }
        room.game.noteClue(Flag::pista12);
    };
    room.itemUse(room.background,
                 {.flag = Flag::mrevelado, .item = Item::carbon, .effect = rub, .refusal = {Text::t116b}});
    room.backArrow(Scene::E116OFICINA);
}

// The record plays the piano's tune.
void E116HABITACION(Room& room) {
    const Object disc = room.picture("e116disco.png", centred(231.5, 76.25, 37, 11)).transparent();
    const Action playRecord = [=, &room] {
        room.play("tonada.wav", {Playback::forever, recordChannel});
        // Going back to 0 before each turn makes the disc jog by 5 degrees a second; without it
        // the disc would turn once to 5 and then stay there.
        room.every(1000ms, [disc] { disc.set({.rotation = 0}).to({.rotation = 5}, 1000ms); });
    };
    const Action putOn = [=, &room] {
        room.game.noteClue(Flag::pista06);
        room.after(500ms, playRecord);
    };
    room.itemUse(room.hotspot("record player", topLeft(180, 20, 100, 100)), {.flag = Flag::discoc,
                                                                             .item = Item::disco,
                                                                             .sound = SItem,
                                                                             .reveal = {.pictures = disc},
                                                                             .effect = putOn,
                                                                             .finished = playRecord,
                                                                             .refusal = {Text::t116a}});
    room.pickUp(room.picture("e116barra.png", centred(151.625, 235.875, 87, 48)), Flag::barrat, Item::barra);
    backToOffice(room);
}

}  // namespace malasuerte
