/*
 * Plays the locks through a simulated player to pin down which inputs open them and which do not.
 * The main table pairs a room and the flag its lock sets with an input and the expected outcome.
 * The other tests cover swipes on a wheel, input that comes too late or too soon, the skip tap,
 * and random shoving of sliding pieces. Each case enters its room with continueIn, acts, lets time
 * pass where an effect is delayed, and then reads flags, pictures, sounds or the scene.
 */
#include <gmock/gmock.h>

#include <random>

#include "support/solutions.h"

namespace malasuerte {
namespace {

using namespace ::testing;
using enum Scene;

// The walkthrough opens every lock with its answer. These are the near misses, and the roundabout ways that count.

struct Attempt {
    Scene room;
    Flag flag;
    bool opens;
    std::function<void(const Player&)> work;
};

// Input is deduced from the lock's signature alone, because std::decay_t blocks deduction from the
// trailing arguments. That lets a row write {3, 4, 6, 7} where the lock takes a vector.
template <typename... Input>
Attempt attempt(Scene room, Flag flag, bool opens, void (*lock)(const Player&, Input...),
                std::decay_t<Input>... input) {
    // The capture must be by copy, since the lambda runs long after these parameters are gone.
    return {room, flag, opens, [=](const Player& player) { lock(player, input...); }};
}

void turnDeskKey(const Player& player, const std::vector<int>& taps) {
    work::deskDials(player, taps);
    player.tap({243, 68});
}

TEST(Locks, OpenOnlyForTheirAnswer) {
    // Some longer inputs open too, as a false start or a full extra turn is forgiven. The piano's
    // 7632324131422 ends in the tune 324131422, and the padlock's {7, 5, 2} is its answer {3, 1,
    // 2} with four more turns on two wheels.
    const Attempt attempts[] = {
        attempt(E112PORTON, Flag::portonbc, false, work::bolts, "iddii"),
        attempt(E112PORTON, Flag::portonbc, false, work::bolts, "iddi"),
        attempt(E109MAQUINA, Flag::clavemi, false, work::typewriter, "quivver"),
        attempt(E109MAQUINA, Flag::clavemi, true, work::typewriter, "quiquiver"),
        attempt(E111CAJAF, Flag::cfabierta, false, work::safeDial, {3, 4, 6, 7}),
        attempt(E111CAJAF, Flag::cfabierta, false, work::safeDial, {3, 4, 6, 7, 1, 2}),
        attempt(E111CAJAF, Flag::cfabierta, true, work::safeDial, {0, 8, 7, 5, 3}),
        attempt(E111CAJAF, Flag::cfabierta, true, work::safeDial, {11, 8, 7, 5, 3}),
        attempt(E111CAJAF, Flag::cfabierta, false, work::safeDial, {0, 11, 3, 4, 6, 8}),
        attempt(E111ORO, Flag::ororesuelto, false, work::goldBars, "G+ 3+ 6- 9- G+"),
        attempt(E116ABACO, Flag::abacor, false, work::abacus, {2, 4, 1, 3, 1, 3}),
        attempt(E116ABACO, Flag::abacor, false, work::abacus, {2, 4, 1, 3, 1}),
        attempt(E104MI, Flag::maletaia, false, work::suitcase, {4, 1, 6}),
        attempt(E104MI, Flag::maletaia, true, work::suitcase, {14, 1, 7}),
        attempt(E104MD, Flag::maletada, false, work::suitcase, {4, 1, 7}),
        attempt(E130PIANO, Flag::tonadac, false, work::piano, "3241351422"),
        attempt(E130PIANO, Flag::tonadac, true, work::piano, "7632324131422"),
        attempt(E132CANDADO, Flag::candadoca, false, work::padlock, {3, 2, 1}),
        attempt(E132CANDADO, Flag::candadoca, true, work::padlock, {7, 5, 2}),
        attempt(E120BVERDESO, Flag::bverdesr, false, work::shelf, "e120v", {5, 3, 6, 2, 4, 1}),
        attempt(E120BVERDES, Flag::bamarillasr, false, work::shelf, "e120b", {3, 5, 6, 2, 4, 1}),
        attempt(E208CARROS, Flag::palancasr, false, work::levers, "bdac"),
        attempt(E208CARROS, Flag::palancasr, true, work::levers, "bdcbdca"),
        attempt(E221ESCRITORIO, Flag::escritorioa, false, turnDeskKey, {3, 2, 1, 3, 1}),
        attempt(E221ESCRITORIO, Flag::escritorioa, true, turnDeskKey, {7, 2, 1, 3}),
        attempt(E402BUZONES, Flag::buzonesa, false, work::mailboxes, "vbrg"),
        attempt(E402BUZONES, Flag::buzonesa, true, work::mailboxes, "vvbgr"),
        attempt(E413PUZZLE, Flag::caballosr, false, work::tiles, 9),
    };
    for (const Attempt& each : attempts) {
        Player player;
        // The desk refuses its key without llaveec, so its two rows need this flag. The other rows
        // merely carry it.
        player.continueIn(each.room, {.flags = {Flag::llaveec}});
        each.work(player);
        player.wait(3s);
        EXPECT_EQ(player.has(each.flag), each.opens) << "attempt " << &each - attempts << " in " << each.room;
    }
}

TEST(Locks, AWheelTurnsForASwipeOfFiveUnitsThatEndsOnIt) {
    Player player;
    player.continueIn(E104MI);
    // Four units are too short, and the second swipe is long enough but ends off the wheel, so all
    // three wheels keep their first picture. The last swipe starts beside the wheel and ends on it
    // five units lower, which counts.
    player.drag({168, 200}, {168, 204});
    player.drag({168, 200}, {100, 150});
    EXPECT_THAT(player.pictures("e10400.png"), SizeIs(3));
    player.drag({100, 200}, {168, 205});
    EXPECT_TRUE(player.sees("e10409.png"));
}

TEST(Locks, IgnoreInputOnceOpenAndReturnOnlyOnce) {
    Player player;
    player.continueIn(E132CANDADO);
    work::padlock(player, {3, 1, 2, 4});
    // Seven sounds leave room for six turns, 3 + 1 + 2, and one SItem.wav, so the 4 at the end
    // must pass unheard.
    EXPECT_THAT(player.heard(), AllOf(SizeIs(7), Contains("SItem.wav").Times(1)));

    player.continueIn(E116ABACO);
    work::abacus(player, {2, 4, 1, 3, 1, 2});
    player.tap({160, 48});
    EXPECT_THAT(player.heard(), ElementsAre("SItem.wav"));
    player.wait(RecordingPlatform::everySound);
    EXPECT_EQ(player.scene(), E116RESUELTO);
}

TEST(Locks, TapsOnSlidingBottlesAreIgnored) {
    Player player;
    player.continueIn(E120BVERDES);
    // No time passes between the taps, so the last two arrive while the first pair is still
    // sliding.
    for (const double x : {116, 381, 223, 276}) player.tap({x, 153});
    player.wait(1s);
    EXPECT_EQ(player.place("e120b4.png").x, 381);
    EXPECT_THAT(player.heard(), ElementsAre("ColocarMetal.wav", "DeslizarLibros.wav"));
}

TEST(Locks, ThreeCanBeSkipped) {
    for (const auto& [room, flag, next] : {std::tuple{E111ORO, Flag::ororesuelto, E111IBANCO},
                                           {E116ABACO, Flag::abacor, E116RESUELTO},
                                           {E413PUZZLE, Flag::caballosr, E414CARRETA}}) {
        Player player;
        player.continueIn(room);
        player.tap({446, 47});
        EXPECT_TRUE(player.has(flag));
        EXPECT_EQ(player.scene(), next);
    }
}

std::vector<Box> pieces(const Player& player, const std::vector<std::string>& files) {
    std::vector<Box> boxes;
    for (const std::string& file : files) {
        // A picture whose down direction points sideways has had a quarter turn, so its width and
        // height trade places: 20 by 80 covers 80 by 20 on the screen.
        for (const auto& [content, transform, size, colour, alpha] : player.pictures(file)) {
            boxes.push_back(
                {transform.origin, std::abs(transform.down.x) > 0.5 ? Size{size.height, size.width} : size});
        }
    }
    return boxes;
}

/// Shoves pieces about at random, letting go at any moment, and checks the board after each shove.
void shove(Scene room, const std::vector<std::string>& files, const Box& board, double tolerance) {
    Player player;
    player.continueIn(room);
    std::minstd_rand random(7);
    const std::vector<Box> start = pieces(player, files);
    // A lucky shove may solve the puzzle and change the room, which ends the run early.
    for (int turn = 0; turn < 600 && player.scene() == room; ++turn) {
        const Point from = pieces(player, files)[random() % start.size()].centre;
        player.drag(from, from + towards(static_cast<double>(random() % 360)) * 60, Ms(random() % 150));
        const std::vector<Box> now = pieces(player, files);
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Box& a = now[i];
            ASSERT_TRUE(a.centre.x == start[i].centre.x || a.centre.y == start[i].centre.y)
                << "left its lane in turn " << turn;
            ASSERT_LT(std::max({board.left() - a.left(), a.right() - board.right(), board.top() - a.top(),
                                a.bottom() - board.bottom()}),
                      tolerance);
            for (std::size_t j = 0; j < i; ++j) {
                const Box& b = now[j];
                // The smallest of the four distances is how deep two pieces overlap, and it is
                // zero or less when they merely touch or lie apart. Pieces spanning 0 to 50 and 49
                // to 99 in the same row overlap by 1, which the tolerance allows.
                ASSERT_LT(
                    std::min({a.right() - b.left(), b.right() - a.left(), a.bottom() - b.top(), b.bottom() - a.top()}),
                    tolerance)
                    << "pieces " << i << " and " << j << " overlap in turn " << turn;
            }
        }
    }
}

TEST(Locks, BarsAndBeadsStaySolidUnderRoughHandling) {
    shove(E111ORO, {"e111oro.png", "e111plata.png"}, topLeft(119, 5, 275, 269), 2);
    shove(E116ABACO, {"e116naranja.png", "e116azul.png", "e116rojo.png"}, topLeft(150, 0, 180, 320), 1.5);
}

}  // namespace
}  // namespace malasuerte
