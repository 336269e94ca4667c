/*
 * Builds the way into the bank and the two puzzles that guard its ingot. The blowtorch frees the
 * door, the dial sets cfabierta, and the sliding bars set ororesuelto. The bank's interior reads
 * those two flags to choose its pictures and where the safe leads. Puzzle state itself, the dial's
 * record and the bars' positions, is made anew with each puzzle room.
 */
#include "room/locks.h"
#include "room/physics_drag.h"

namespace malasuerte {
namespace {

const ParticleType chispas{.pictures = {"spark.png"},
                           .size = {8, 32},
                           .pinY = 16,
                           .speed = {450, 150},
                           .spread = 25,
                           .weight = 1.2,
                           .facesTravel = true,
                           .alpha = {{1}, 0, 250ms, -1},
                           .scale = {{0.3, 0.3}},
                           .blend = Blend::Add,
                           .removedOffScreen = true,
                           .lifetime = 1500ms};

/// A dial of eleven stops that, like a real one, remembers where it stood at each change of direction.
class SafeDial {
public:
    double angle() const { return angle_; }
    // Drops the fraction. A stop is 360/11, about 32.73 degrees, so the first three clockwise
    // stops read 32, 65 and 98.
    int reading() const { return static_cast<int>(angle_); }
    const std::string& record() const { return record_; }

    /// `direction` is 1 for clockwise and -1 for counter-clockwise.
    void turn(int direction) {
        // The number is recorded before the dial moves, so it is the stop where the direction
        // changed. Three clicks clockwise and one back record 98 and leave the reading at 65. The
        // first click records nothing, because lastDirection_ is still 0.
        const bool leadingZero = record_.empty() && reading() == 0;
        if (direction == -lastDirection_ && !leadingZero) record_ += std::to_string(reading());
        lastDirection_ = direction;
        angle_ += direction * 360.0 / 11;
        // Wraps into one turn, for negative angles too: one click counter-clockwise from 0 gives
        // -32.73, which becomes 327.27.
        angle_ -= 360 * std::floor(angle_ / 360);
    }

    bool open() const {
        // The first three numbers must be the recorded turning points, joined without separators,
        // and the fourth is where the dial stands now. The record only grows, so a wrong turning
        // point stays until a new dial is made.
        const auto [first, second, third, stop] = answers::safe;
        return record_ == std::to_string(first) + std::to_string(second) + std::to_string(third) && reading() == stop;
    }

private:
    double angle_ = 0;
    int lastDirection_ = 0;
    std::string record_;
};

}  // namespace

// The blowtorch cuts the bars off the bank's door.
void E110BANCO(Room& room) {
    room.borrowBackground("E110EBANCO.jpg");
    const Object open = room.picture("e110abierto.jpg", centred(278.375, 157.625, 85, 181));
    const Object bars = room.picture("e110barras.png", centred(285.25, 172.37, 101, 146));
    const Object torch = room.picture("e110soplete.png", centred(355, 113.75, 55, 40)).transparent();
    const auto sparks = room.emitter({.at = {340, 200}, .direction = -45, .emissions = {{chispas, 50, 200ms}}});

    const Action cut = [=, &room] {
        torch.fadeIn(500ms, 500ms)
            .to({.y = 150}, 500ms, 1500ms)
            .through({{.y = 200}, {.y = 240}}, 500ms, 2500ms)
            .fadeOut(500ms, 5000ms);
        // Bursts come at 1000, 2000, 3000 and 4000ms, at heights 110, 150, 190 and 230, moving
        // down the bars. The last one falls just as the bars begin their fade.
        for (int burst = 1; burst <= 4; ++burst) {
            room.after(1000ms * burst, [=, &room] {
                sparks->moveTo({340, 70.0 + 40 * burst});
                sparks->start();
                room.play("sfosforo.wav");
            });
        }
    };
    const Action jolt = [=] { bars.to({.y = 171.3}, 100ms).through({{.y = 174.3}, {.y = 172.3}}, 100ms, 200ms); };
    room.itemUse(bars, {.flag = Flag::pbancoa,
                        .item = Item::soplete,
                        .sound = SItem,
                        .conceal = {.pictures = bars, .time = 500ms, .delay = 4000ms},
                        .effect = cut,
                        .refusal = {Text::t110a, "ColocarMetal.wav", jolt}});
    room.swingDoor(room.hotspot("door", topLeft(241, 80, 85, 170)), open, Scene::E111IBANCO,
                   {.time = 600ms, .when = room.once(Flag::pbancoa), .enterOnlyWideOpen = true});
    room.backArrow(Scene::E105HUBD);
}

// The safe has two locks, the dial and then the board of bars, before it gives up the ingot.
void E111IBANCO(Room& room) {
    const bool open = room.has(Flag::cfabierta);
    const bool solved = room.has(Flag::ororesuelto);
    const Box contents = centred(319, 186.37, 87, 74);
    room.picture("e111abierto.jpg", centred(364.12, 212.62, 197, 169)).opaque(open);
    room.picture("e111resuelto.jpg", contents).opaque(solved);
    room.picture("e111nresuelto.jpg", contents).opaque(open && !solved);
    room.pickUp(room.picture("e111lingote.png", centred(318.25, 257.75, 35, 21)).opaque(solved), Flag::lingotet,
                Item::lingote);
    // The tool overlaps the counter's hotspot from x 115 to about 138, so stopsTouch keeps taking
    // it apart from the counter's remark.
    room.pickUp(room.picture("e111herramienta.png", centred(118.875, 262.125, 38, 68)), Flag::herramientat,
                Item::herramienta)
        .stopsTouch();
    const Object safe = room.hotspot("safe", topLeft(260, 121, 150, 300));
    // A shut safe leads to the dial and an open one to the bars. With both solved there is no
    // exit, which leaves the ingot as what remains to be done.
    if (!open || !solved) room.exit(safe, open ? Scene::E111ORO : Scene::E111CAJAF);
    room.remark(room.hotspot("counter", topLeft(115, 173, 150, 127)), Text::t111a);
    room.backArrow(Scene::E110BANCO);
}

void E111CAJAF(Room& room) {
    const Object face = room.picture("e111dial.png", centred(227, 158.5, 165, 165));
    room.picture("e111punta.png", centred(319.12, 159.37, 39, 36));
    // Both buttons turn this one dial, and their handlers run after this function has returned, so
    // they share ownership of it.
    const auto dial = std::make_shared<SafeDial>();
    const auto button = [&](const std::string& word, Point centre, int direction) {
        room.hotspot(word, {centre, {50, 50}}).onTap([=, &room] {
            room.play("ColocarMetal.wav");
            dial->turn(direction);
            face.set({.rotation = dial->angle()});
            // The leading 0 is added for the notes alone; the check below compares the bare
            // record.
            for (const std::string& line :
                 {word, "0" + dial->record(), std::string("comprobando"), std::to_string(dial->reading())}) {
                room.note(line);
            }
            if (!dial->open()) return;
            room.set(Flag::cfabierta);
            room.play(SItem);
            room.game.changeScene(Scene::E111IBANCO);
        });
    };
    button("derecha", {140, 265}, 1);
    button("izquierda", {320, 267}, -1);
    room.backArrow(Scene::E111IBANCO);
}

// Each bar slides only along its length, and the gold one must leave through the gap in the bottom wall.
void E111ORO(Room& room) {
    const auto world = std::make_shared<World>(room.stage, room.visit());
    const auto bar = [&](const std::string& file, const Box& box, Axis lane) {
        // Boxes are given upright even for bars that lie flat. The silver one at (321.12, 26.75)
        // is 43 wide and 132 long, and turned by 90 degrees it spans x 255.12 to 387.12.
        const Object piece = room.picture(file, box).set({.rotation = lane == Axis::X ? 90 : 0});
        addDraggable(world, piece, {.type = BodyType::Kinematic, .lane = lane, .density = 35, .play = 2}, 1500,
                     [&room] { room.play("ColocarMetal.wav"); });
    };
    const auto silver = [&](double x, double y, double length, Axis lane) {
        bar("e111plata.png", centred(x, y, 43, length), lane);
    };
    bar("e111oro.png", centred(275.62, 94.62, 44, 84), Axis::Y);
    silver(141.75, 49.5, 88, Axis::Y);
    silver(164.25, 116.25, 88, Axis::X);
    silver(141.75, 184.75, 88, Axis::Y);
    silver(365.25, 140, 88, Axis::Y);
    silver(321.12, 26.75, 132, Axis::X);
    silver(208.75, 161.25, 88, Axis::X);
    silver(231.25, 72.12, 132, Axis::Y);
    silver(275.87, 206, 132, Axis::X);
    silver(298.5, 161, 88, Axis::X);

    // The two bottom walls leave an opening from x 249 to 305. The gold bar, 44 wide around
    // 275.62, spans 253.62 to 297.62 and fits through.
    for (const Box& wall : {topLeft(79, -32, 40, 352), topLeft(394, -32, 40, 352), topLeft(119, 274, 130, 47),
                            topLeft(305, 274, 89, 47), topLeft(119, -32, 275, 37)}) {
        world->add(room.hotspot("wall", wall), {});
    }
    const Action win = [&room] {
        room.play(SItem);
        room.note("puzzle resuelto");
        room.set(Flag::ororesuelto);
        room.leave(Scene::E111IBANCO);
    };
    // The contact doesn't ask which bar arrived. That works because the gold bar's is the one
    // vertical lane that fits the opening; a new vertical bar there would win as well.
    world->add(room.hotspot("gap", topLeft(247, 285, 58, 58)), {.onContact = win});
    room.skipButton(Flag::ororesuelto, Scene::E111IBANCO);
    room.backArrow(Scene::E111IBANCO);
}

}  // namespace malasuerte
