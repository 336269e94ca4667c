/*
 * Runs the combination locks of the two suitcases. E104MI and E104MD each hand wheelLock a
 * description of their suitcase; it places the wheels, turns them on swipes and, on a match, sets
 * the suitcase's flag, which the station screen reads.
 */
#include "room/locks.h"

namespace malasuerte {
namespace {

// What differs between the suitcases. combination and wheelsX run in the same order, wheel by
// wheel; an empty note means that none is shown on opening.
struct Suitcase {
    Flag flag;
    std::array<int, 3> combination;
    std::array<double, 3> wheelsX;
    Object lid;
    std::string note;
};

/// Three digit wheels, each turned by a swipe that ends on it: upwards for the next digit, downwards for the last.
void wheelLock(Room& room, const Suitcase& suitcase) {
    // Each wheel's handler copies this handle, yet matches() needs the digits of all three, so the
    // copies must share them.
    const CombinationLock lock(suitcase.combination);
    const auto digitPicture = [](int digit) { return "e1040" + std::to_string(digit) + ".png"; };
    suitcase.lid.opaque(room.has(suitcase.flag));
    for (std::size_t place = 0; place < suitcase.wheelsX.size(); ++place) {
        const Object wheel = room.picture(digitPicture(0), centred(suitcase.wheelsX[place], 199.5, 39, 126));
        wheel.onTouch([=, &room](const Touch& touch) {
            const double rise = touch.start.y - touch.at.y;
            if (touch.phase != Phase::Ended || std::abs(rise) < swipeDistance) return false;
            // Adding 9 steps back by one without going negative: 0 becomes 9, and a step up from 9
            // becomes 0.
            lock[place] = (lock[place] + (rise > 0 ? 1 : 9)) % 10;
            room.play("GiroMecanico.wav");
            wheel.setFile(picturePath(digitPicture(lock[place])));
            room.note(std::to_string(lock[place]));
            if (lock.matches()) {
                room.play("AbrirCajaMetal.wav");
                suitcase.lid.fadeIn(600ms);
                room.set(suitcase.flag);
                if (!suitcase.note.empty()) room.note(suitcase.note);
            }
            return false;
        });
    }
    room.backArrow(Scene::E104ESTACION);
}

}  // namespace

void E104MI(Room& room) {
    const Object lid = room.picture("e104abierto.jpg", centred(317.75, 116.625, 211, 297));
    wheelLock(room, {Flag::maletaia, answers::leftSuitcase, {167.875, 228.375, 288.625}, lid, "Bingo"});
}

void E104MD(Room& room) {
    room.borrowBackground("E104MI.jpg").mirrored();
    const Object lid = room.picture("e104abierto.jpg", centred(161.25, 116.625, 211, 297)).mirrored();
    // The wheels sit 26.25 further right than on the other suitcase, for example at 194.125
    // instead of 167.875, in the same left-to-right order.
    wheelLock(room, {Flag::maletada, answers::rightSuitcase, {194.125, 254.625, 314.875}, lid});
}

}  // namespace malasuerte
