/*
 * Runs three shelf puzzles that differ in their pictures, flag, starting order and answer. Each
 * room hands these to bottleShelf, which builds and fills one Shelf; from then on taps drive it.
 * One tap marks a bottle, the next swaps it with another, and a row that matches the answer opens
 * the lock.
 */
#include <algorithm>

#include "room/locks.h"

namespace malasuerte {
namespace {

constexpr std::array slotsX{116.25, 169.75, 223.25, 276.0, 328.75, 381.25};
using Arrangement = std::array<int, slotsX.size()>;

/// Six bottles that change places two at a time, until they stand in the answer's order.
class Shelf : public std::enable_shared_from_this<Shelf> {
public:
    Shelf(Room& room, Flag flag, const Arrangement& answer) : room_(room), flag_(flag), answer_(answer) {}

    /// `startSlots` holds the slot of each bottle, both counted from 1.
    void fill(const std::string& pictures, const Arrangement& startSlots) {
        for (const int slot : startSlots) {
            const std::string file = pictures + std::to_string(bottles_.size() + 1) + ".png";
            const Object bottle = room_.picture(file, centred(slotsX.at(slot - 1), 153, 60, 258));
            // The handlers share ownership of the shelf, since bottleShelf keeps no pointer to it.
            // shared_from_this() needs an owner to exist already, so fill() cannot be called from
            // the constructor.
            bottles_.push_back(
                bottle.stopsTouch().onTap([shelf = shared_from_this(), bottle] { shelf->choose(bottle); }));
        }
    }

private:
    void choose(const Object& bottle) {
        if (busy_) return;
        if (!first_) {
            first_ = bottle.set({.scale = 1.1});
            room_.play("ColocarMetal.wav");
            return;
        }
        constexpr Ms slideTime = 200ms;
        room_.play("DeslizarLibros.wav");
        first_->set({.scale = 1}).to({.x = bottle.x()}, slideTime);
        // Relies on the first bottle's x still being its old slot here. Tapping the marked bottle
        // again swaps it with itself, which just drops the mark.
        bottle.to({.x = first_->x()}, slideTime);
        first_.reset();
        busy_ = true;
        room_.after(slideTime, [this] { check(); });
    }

    void check() {
        // `answer_` names the bottle for each slot from the left, the inverse of `startSlots`. x
        // is compared exactly, so slides must end precisely on values from slotsX. A mismatch
        // clears `busy_` for the next swap; a match leaves it set.
        busy_ = std::ranges::equal(answer_, slotsX,
                                   [this](int number, double x) { return bottles_.at(number - 1).x() == x; });
        if (busy_) room_.lockOpens(flag_, 1000ms, Scene::E120ISALON);
    }

    Room& room_;
    Flag flag_;
    Arrangement answer_;
    std::vector<Object> bottles_;
    std::optional<Object> first_;
    bool busy_ = false;  ///< sliding, or solved
};

void bottleShelf(Room& room, const std::string& pictures, Flag flag, const Arrangement& start,
                 const Arrangement& answer) {
    room.borrowBackground("E120BVERDES.jpg");
    std::make_shared<Shelf>(room, flag, answer)->fill(pictures, start);
    room.backArrow(Scene::E120ISALON);
}

}  // namespace

void E120BVERDESO(Room& room) {
    bottleShelf(room, "e120v", Flag::bverdesr, {5, 4, 2, 6, 3, 1}, answers::leftShelf);
}

void E120BVERDES(Room& room) {
    bottleShelf(room, "e120b", Flag::bamarillasr, {2, 3, 5, 1, 4, 6}, answers::middleShelf);
}

void E120BNARANJAS(Room& room) {
    bottleShelf(room, "e120n", Flag::bnaranjasr, {5, 4, 2, 6, 3, 1}, answers::rightShelf);
}

}  // namespace malasuerte
