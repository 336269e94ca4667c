// Seeded random play from points all along the walkthrough, checking after every action what must always hold.
//
//     random-play [ACTIONS [FIRST_SEED]]

#include <iostream>
#include <set>

#include "support/walkthrough.h"
#include "support/ways.h"

namespace malasuerte {
namespace {

// Each seed picks a record along the walkthrough to start from and drives every random choice
// after it, so a seed stands for one whole run. main builds a Monkey for the seed, alternates act
// with checkItems, and ends with checkWayOut. What the items should be is learned once from the
// walkthrough's own records and then compared with the save after each action. A broken rule
// throws, and main stops at the first one.
constexpr int actionsPerSeed = 500;

/// For each item, the flag that is set when it is found and the one that is set when it is used up, as the
/// walkthrough shows them.
struct Career {
    // Empty for an item that no step adds; such an item is never due.
    std::optional<Flag> found;
    // Empty for an item that no step removes, which stays due once found.
    std::optional<Flag> spent;
};

std::map<Item, Career> learnCareers() {
    std::map<Item, Career> careers;
    const auto& records = recordsAlongWalkthrough();
    const auto load = [&](std::size_t i) {
        return Estado::fromRecord(records[i], [](const std::string&) { return true; });
    };
    // Neighbouring records are compared, so an item that appears or disappears between them is
    // tied to the flag that changed in the same step.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const Estado before = load(i - 1);
        const Estado after = load(i);
        // A step sets one flag, at most a clue besides, and the clues come last in the table.
        auto flag = Flag::ptrenc;
        while (flag < Flag::pista01 && before.has(flag) == after.has(flag)) flag = shifted(flag, 1);
        for (const Item item : after.slots()) {
            if (std::ranges::count(before.slots(), item) == 0) careers[item].found = flag;
        }
        for (const Item item : before.slots()) {
            if (std::ranges::count(after.slots(), item) == 0) careers[item].spent = flag;
        }
    }
    return careers;
}

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::logic_error(otherwise);
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {
        const auto& records = recordsAlongWalkthrough();
        // Written before resume, which starts the game from it. Successive seeds take successive
        // records and wrap round at the end.
        writeFile(player_.device.saveFile(), records[seed % records.size()]);
        player_.resume();
    }

    void act() {
        const Hand hand = player_.hand();
        // Out of 1000: 450 taps on a target, 80 anywhere, 100 drags, 40 lone touch phases, 130
        // uses of an item, 192 waits, 4 suspensions and 4 restarts.
        const std::size_t roll = below(1000);
        if (roll < 450) {
            hand.tap(somethingTouchable());
        } else if (roll < 530) {
            hand.tap(anywhere());
        } else if (roll < 630) {
            hand.drag(somethingTouchable(), anywhere(), Ms(below(300)));
        } else if (roll < 670) {
            // A single phase without its partners, so an end or a move can come with no beginning.
            hand.touch(static_cast<Phase>(below(4)), somethingTouchable());
        } else if (roll < 800) {
            useSomething();
        } else if (roll < 992) {
            // Rolls 800 to 969 wait under half a second, often too short for things to settle; 970
            // to 991 wait up to six seconds.
            hand.wait(Ms(below(roll < 970 ? 500 : 6000)));
        } else if (roll < 996) {
            player_.game().salvaralsalir(SystemEvent::applicationSuspend);
        } else {
            player_.quit();
            player_.resume();
        }
    }

    void checkItems() const {
        static const std::map<Item, Career> careers = learnCareers();
        const auto& held = player_.items();
        require(held.size() <= Estado::slotCount, "more than twenty items");
        require(std::set(held.begin(), held.end()).size() == held.size(), "an item held twice");
        // The saved slots are judged rather than the shown items, which may lag behind them until
        // checkWayOut has waited.
        const auto saved = player_.game().estado.slots();
        for (const auto& [item, career] : careers) {
            // With the found flag set and the spent flag not, the item must be in the save exactly
            // once.
            const bool due =
                career.found && player_.has(*career.found) && !(career.spent && player_.has(*career.spent));
            require(due == (std::ranges::count(saved, item) == 1),
                    nameOf(item) + (due ? " was lost" : " came from nowhere"));
        }
        require(player_.device.warnings.empty(), "a warning");
    }

    /// Whatever screen the game is on, touches lead back to a room and from there to the first one.
    void checkWayOut() {
        player_.wait(10s);
        require(player_.items() == player_.game().estado.slots(), "an item never arrived");
        const std::vector<Point> waysOut{Player::closeLetter, {171, 211}, Player::firstMenuRow, {20, 20}};
        // The four points are tried in turn, so 40 taps make ten passes before giving up.
        for (std::size_t tap = 0; !isRoom(player_.scene()) || player_.game().letter(); ++tap) {
            require(tap < 40, "no way out of " + nameOf(player_.scene()));
            const bool inNotebook = player_.scene() >= Scene::E000INDICE;
            player_.tap(inNotebook ? Point{450, 45} : waysOut[tap % waysOut.size()]);
            player_.wait(2s);
        }
        goTo(player_, Scene::E101ENTRADA);
    }

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }
    double between(double from, double to) { return std::uniform_real_distribution(from, to)(random_); }
    // Reaches 60 units beyond the canvas at the sides and 40 above and below.
    Point anywhere() { return {between(-60, 540), between(-40, 360)}; }

    Point somethingTouchable() {
        std::vector<Point> places;
        player_.game().stage.walk([&](const std::shared_ptr<Node>& node, const Transform& transform, bool parentShows) {
            if (!parentShows || !node->takesTouches()) return;
            // Offsets are from the node's centre: a width of 40 gives -20 to 20 before the
            // transform.
            places.push_back(
                transform({node->size.width * between(-0.5, 0.5), node->size.height * between(-0.5, 0.5)}));
        });
        // Having no target is allowed only during a change of scene.
        require(!places.empty() || player_.game().changingScene(), "nothing to touch in " + nameOf(player_.scene()));
        return places.empty() ? anywhere() : places[below(places.size())];
    }

    /// Mostly an item that this room has a use for, so that steps happen in every order and are interrupted.
    void useSomething() {
        if (player_.items().empty() || !isRoom(player_.scene())) return;
        Item item = player_.items()[below(player_.items().size())];
        Point at = somethingTouchable();
        for (const Step& step : walkthrough()) {
            if (step.room != player_.scene() || !step.used || std::ranges::count(player_.items(), *step.used) == 0)
                continue;
            // Each fitting step has an even chance to replace the choice so far, so with two, the
            // first is kept a quarter of the time and the last half.
            if (below(2) == 0) std::tie(item, at) = std::pair(*step.used, step.at);
        }
        player_.hand().select(item);
        player_.hand().tap(at);
    }

    std::mt19937 random_;
    Player player_;
};

}  // namespace
}  // namespace malasuerte

int main(int argc, char** argv) {
    using namespace malasuerte;
    // The default million makes 2000 seeds. The division rounds down: 1200 actions play two seeds,
    // and fewer than 500 play none.
    const unsigned seeds = (argc > 1 ? std::stoul(argv[1]) : 1000000) / actionsPerSeed;
    const unsigned first = argc > 2 ? std::stoul(argv[2]) : 0;
    // Arguments 500 and 1234 replay seed 1234 alone.
    for (unsigned seed = first; seed < first + seeds; ++seed) {
        // Printed beforehand, so that a sanitizer's report follows its seed.
        std::cout << "\rseed " << seed << std::flush;
        try {
            Monkey monkey(seed);
            for (int action = 0; action < actionsPerSeed; ++action) {
                monkey.act();
                monkey.checkItems();
            }
            monkey.checkWayOut();
        } catch (const std::exception& failure) {
            std::cout << " failed: " << failure.what() << '\n';
            return 1;
        }
    }
    std::cout << "\r" << seeds * actionsPerSeed << " actions played\n";
}
