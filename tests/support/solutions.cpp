/*
 * Turns answers into taps and drags on a Player: words, counts and slides are mapped to places on
 * the canvas and played in order. Locks with fixed places mostly share tapEach() and spell(),
 * while bars, bottles and tiles are looked up by their pictures because they move. The result is
 * not checked here, so a wrong answer is played like a right one.
 */
#include "support/solutions.h"

#include <sstream>

namespace malasuerte::work {
namespace {

void tapEach(const Player& player, const std::vector<Point>& places, const std::vector<int>& times) {
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Places repeat when there are more counts than places: runs 3, 4, 6, 8 on two places give
        // 3 taps on the first, 4 on the second, 6 on the first, 8 on the second.
        for (int tap = 0; tap < times[i]; ++tap) player.tap(places.at(i % places.size()));
    }
}

void spell(const Player& player, std::string_view alphabet, const std::vector<Point>& places, std::string_view word) {
    // A letter outside the alphabet makes at() throw instead of tapping somewhere else.
    for (const char letter : word) player.tap(places.at(alphabet.find(letter)));
}

}  // namespace

void bolts(const Player& player, std::string_view directions) {
    double y = 32;
    for (const char direction : directions) {
        player.drag({240, y}, {direction == 'i' ? 225.0 : 255.0, y}, 100ms);
        y += 42;
    }
}

void typewriter(const Player& player, std::string_view letters) {
    std::vector<Point> keys;
    // The rows hold 10, 9 and 7 keys in the order of the alphabet below, so 'a', at index 10,
    // falls on {72, 163}.
    for (const auto& [count, first] : {std::pair{10, Point{63, 125}}, {9, {72, 163}}, {7, {89, 199}}}) {
        for (int key = 0; key < count; ++key) keys.push_back(first + Point{35.0 * key, 0});
    }
    spell(player, "qwertyuiopasdfghjklzxcvbnm", keys, letters);
}

void safeDial(const Player& player, const std::vector<int>& runs) {
    tapEach(player, {{140, 265}, {320, 267}}, runs);
}

void goldBars(const Player& player, const std::string& slides) {
    std::istringstream words(slides);
    for (std::string slide; words >> slide;) {
        // Looked up anew for each slide, as earlier ones move the bars. "3+" takes the silver
        // picture at index 2, so digits follow the drawing order.
        const Shape bar = slide[0] == 'G' ? player.pictures("e111oro.png").at(0)
                                          : player.pictures("e111plata.png").at(slide[0] - '1');
        // A bar turned on its side slides along x, an upright one along y.
        const Point forward = std::abs(bar.transform.down.x) > 0.5 ? Point{1, 0} : Point{0, 1};
        player.drag(bar.transform.origin, bar.transform.origin + forward * (slide[1] == '+' ? 30 : -30), 300ms);
    }
}

void abacus(const Player& player, const std::vector<int>& left) {
    const double rows[] = {48, 86, 133, 178, 224, 269};
    for (std::size_t row = 0; row < left.size(); ++row) {
        // With 2 beads to stay, the drag starts at x = 200.75, on the next bead. `left` may have
        // at most six entries, one for each of `rows`.
        const Point bead{160.75 + 20 * left[row], rows[row]};
        player.drag(bead, bead + Point{90, 0}, 900ms);
    }
}

void suitcase(const Player& player, const std::vector<int>& digits) {
    double x = player.scene() == Scene::E104MI ? 168 : 194;
    for (const int digit : digits) {
        for (int turn = 0; turn < digit; ++turn) player.drag({x, 220}, {x, 190}, 100ms);
        x += 60.5;
    }
}

void piano(const Player& player, std::string_view keys) {
    for (const char key : keys) player.tap({78.0 + 54 * (key - '1'), 180});
}

void padlock(const Player& player, const std::vector<int>& taps) {
    tapEach(player, {{188, 196}, {270, 182}, {240, 246}}, taps);
}

void shelf(const Player& player, const std::string& pictures, const std::vector<int>& order) {
    Point slot{116, 153};
    for (const int bottle : order) {
        const Point from = player.place(pictures + std::to_string(bottle) + ".png");
        // A bottle already within 10 of its slot is left alone; the slot moves on either way.
        if ((from - slot).length() > 10) {
            player.tap(from);
            player.tap(slot);
            player.wait(200ms);
        }
        slot.x += 53;
    }
}

void levers(const Player& player, std::string_view order) {
    spell(player, "abcd", {{137, 140}, {285, 98}, {343, 92}, {408, 101}}, order);
}

void deskDials(const Player& player, const std::vector<int>& taps) {
    tapEach(player, {{163, 52}, {319, 54}, {163, 186}, {309, 186}}, taps);
}

void mailboxes(const Player& player, std::string_view colours) {
    spell(player, "rbgv", {{65, 85}, {150, 140}, {225, 155}, {330, 130}}, colours);
}

void tiles(const Player& player, int count) {
    // Stops as soon as the puzzle's scene is left, since place() throws for a picture that no
    // longer shows.
    for (int tile = 0; tile < count && player.scene() == Scene::E413PUZZLE; ++tile) {
        // Four tiles to a row: index 5 is etile_06.jpg and goes to row 1, column 1, at {224.5,
        // 158.75}.
        const auto [row, column] = std::div(tile, 4);
        player.tap(player.place((tile < 9 ? "etile_0" : "etile_") + std::to_string(tile + 1) + ".jpg"));
        player.tap({149.5 + 75 * column, 83.75 + 75 * row});
    }
}

}  // namespace malasuerte::work
