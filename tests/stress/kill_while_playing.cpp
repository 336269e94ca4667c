// Plays the real game by mouse clicks on an X display, kills it at a random moment, at times in the middle of a save,
// and continues the game that it left. What it left must be what the game held at some moment of the second before.
//
//     kill-while-playing [TIMES]
//
// The same clicks are first played on a clock of its own, which gives the record at every moment.

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "hand.h"
#include "quiet_desktop.h"
#include "scenes.h"
#include "support/process.h"
#include "support/recording_platform.h"

namespace malasuerte {
namespace {

using Clock = std::chrono::steady_clock;

/// How far the real game may run ahead of the clock of its rehearsal, or lag behind it.
constexpr Ms slack = 300ms;
constexpr Ms lostAtMost = 1s;

struct Click {
    Point at;
    Ms then;  ///< the wait after it
};

constexpr Point bag{43, 285};
constexpr Point firstItem{149, 286};
constexpr Point back{59, 229};
constexpr Point wagonDoor{190, 170};
constexpr Ms beforeFirstClick = 1500ms;

/// A new game read into the first room, the wagon forced and its coal taken, and a walk through the station.
const std::vector<Click> play{
    // The title, a new game from the menu, and the story's four texts, which end in the first room.
    {{240, 160}, 1500ms},
    {{360, 132}, 1500ms},
    {{100, 260}, 700ms},
    {{100, 260}, 700ms},
    {{100, 260}, 700ms},
    {{100, 260}, 1500ms},
    // The wagon: its door forced with the bar from the bag, and the coal taken.
    {{100, 120}, 2000ms},
    {bag, 400ms},
    {firstItem, 400ms},
    {wagonDoor, 3000ms},
    {wagonDoor, 2000ms},
    // Back, through the hub to the station and its sign, which notes a clue, and back again.
    {back, 1500ms},
    {{350, 100}, 1500ms},
    {{240, 120}, 1500ms},
    {{375, 100}, 2500ms},
    {back, 1500ms},
    {back, 1500ms},
};

/// The clicks that continue a game: through the options to the language, which changes to Spanish whatever the game
/// left, then on from the menu.
const std::vector<Click> resume{
    {{240, 160}, 1500ms}, {{360, 172}, 1500ms}, {{240, 212}, 1500ms}, {{241, 106}, 1500ms}, {{360, 132}, 2500ms},
};

/// The save that play starts from: no game under way yet, and the bar in the bag.
std::string startingRecord() {
    Estado estado;
    estado.setSlots({Item::barra});
    return estado.record();
}

/// The game itself on the real platform, played on a clock that is turned by hand.
class Rehearsal {
public:
    explicit Rehearsal(const std::string& record) {
        writeFile(documents_.path() / "datos.txt", record);
        game_ = std::make_unique<Game>(desktop_, buildScene);
    }

    /// Each record with the moment from which it held, counted from the start.
    std::vector<std::pair<Ms, std::string>> play(const std::vector<Click>& clicks) {
        std::vector<std::pair<Ms, std::string>> records{{0ms, game_->estado.record()}};
        Ms now = 0ms;
        const auto waitFor = [&](Ms time) {
            for (const Ms end = now + time; now < end; now += 10ms) {
                Hand(*game_).wait(10ms);
                if (game_->estado.record() != records.back().second)
                    records.emplace_back(now + 10ms, game_->estado.record());
            }
        };
        waitFor(beforeFirstClick);
        for (const Click& click : clicks) {
            Hand(*game_).tap(click.at);
            if (game_->estado.record() != records.back().second) records.emplace_back(now, game_->estado.record());
            waitFor(click.then);
        }
        waitFor(2s);
        return records;
    }

    /// What is saved when the game is closed.
    std::string closed() {
        game_->salvaralsalir(SystemEvent::applicationExit);
        return readFile(documents_.path() / "datos.txt");
    }

private:
    NoDevices noDevices_;
    ScratchFolder documents_;
    QuietDesktop desktop_{documents_.path()};
    std::unique_ptr<Game> game_;
};

std::string output(const std::string& command) {
    std::string text;
    Owned<FILE, pclose> pipe(popen(command.c_str(), "r"));
    std::array<char, 256> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) text += buffer.data();
    return text;
}

/// The real game in a window of the canvas's size, which it fills at one pixel to the unit.
class OnScreen {
public:
    explicit OnScreen(const std::filesystem::path& folder)
        : game_({"--data-dir", folder, "--window", "480x320"}, Screen::display) {
        if (!game_.waitFor("Cargando Estado...")) throw std::runtime_error("The game did not start: " + game_.output());
        start_ = Clock::now();
        id_ = output("timeout 30 xdotool search --sync --onlyvisible --pid " + std::to_string(game_.pid()));
        id_ = id_.substr(0, id_.find('\n'));
        if (id_.empty()) throw std::runtime_error("The game's window did not show");
    }

    Clock::time_point start() const { return start_; }
    GameProcess& game() { return game_; }

    void click(Point at) const {
        const std::string command = "xdotool mousemove --window " + id_ + ' ' + std::to_string(std::lround(at.x)) +
                                    ' ' + std::to_string(std::lround(at.y)) + " click 1";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("Cannot click: " + command);
    }

    /// Clicks at the times of the rehearsal until `stop` says that it has ended the game.
    void play(const std::vector<Click>& clicks, const std::function<bool(Clock::time_point until)>& stop) const {
        auto next = start_ + beforeFirstClick;
        for (const Click& click : clicks) {
            if (stop(next)) return;
            this->click(click.at);
            next += click.then;
        }
        stop(next + 2s);
    }

private:
    GameProcess game_;
    Clock::time_point start_;
    std::string id_;
};

/// Tells when the game begins a draft of its save.
class DraftWatch {
public:
    explicit DraftWatch(const std::filesystem::path& folder) : watcher_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watcher_, folder.c_str(), IN_CREATE);
    }
    ~DraftWatch() { close(watcher_); }
    DraftWatch(const DraftWatch&) = delete;
    DraftWatch& operator=(const DraftWatch&) = delete;

    /// Whether one was begun before `until`; those before the call are forgotten.
    bool begunBy(Clock::time_point until) const {
        for (auto now = Clock::now(); now < until; now = Clock::now()) {
            if (drafts()) return true;
            pollfd wait{watcher_, POLLIN, 0};
            poll(&wait, 1, static_cast<int>(std::chrono::ceil<Ms>(until - now).count()));
        }
        return drafts();
    }

    void forget() const { drafts(); }

private:
    bool drafts() const {
        bool found = false;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t size = 0; (size = read(watcher_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                found |= event->len > 0 && std::string_view(event->name).starts_with("datos.txt.new");
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return found;
    }

    int watcher_;
};

std::string describe(const std::string& record) {
    const Estado estado = Estado::fromRecord(record, [](const std::string&) { return true; });
    std::string text = nameOf(estado.escena()) + ' ' + nameOf(estado.idioma());
    for (std::size_t flag = 0; flag < countOf<Flag>; ++flag) {
        if (estado.has(Flag(flag))) text += ' ' + nameOf(Flag(flag));
    }
    for (const Item item : estado.slots()) text += ' ' + nameOf(item);
    return text;
}

}  // namespace
}  // namespace malasuerte

int main(int argc, char** argv) try {
    using namespace malasuerte;
    const int times = argc > 1 ? std::stoi(argv[1]) : 100;

    const auto records = Rehearsal(startingRecord()).play(play);
    const Estado last = Estado::fromRecord(records.back().second, [](const std::string&) { return true; });
    if (!last.has(Flag::ptrenc) || !last.has(Flag::carbont) || !last.visited(Scene::E104ROTULO))
        throw std::logic_error("The clicks no longer play what they should: " + describe(records.back().second));
    Ms length = beforeFirstClick;
    for (const Click& click : play) length += click.then;

    std::mt19937 random(1);
    int duringWrites = 0;
    for (int round = 0; round < times; ++round) {
        const ScratchFolder folder;
        writeFile(folder.path() / "datos.txt", startingRecord());
        const DraftWatch drafts(folder.path());
        OnScreen window(folder.path());
        const auto killAt = window.start() + Ms(random() % (length + 1s).count());
        // Every other round waits for the next save to begin after that moment, and kills it within a few ms.
        const bool inAWrite = round % 2 == 1;
        Clock::time_point killed;
        const auto kill = [&] {
            killed = Clock::now();
            window.game().signal(SIGKILL);
            return true;
        };
        window.play(play, [&](Clock::time_point until) {
            if (Clock::now() < killAt) {
                std::this_thread::sleep_until(std::min(until, killAt));
                if (Clock::now() < killAt) return false;
                drafts.forget();
            }
            if (!inAWrite) return kill();
            if (!drafts.begunBy(until)) return false;
            const auto inside = Clock::now() + std::chrono::microseconds(random() % (1U << random() % 13));
            while (Clock::now() < inside) {
            }
            ++duringWrites;
            return kill();
        });
        if (killed == Clock::time_point{}) kill();
        if (window.game().finish() != -SIGKILL) throw std::runtime_error("The game ended before it was killed");

        // Whatever the game held from a second before the kill to the kill, give or take the slack.
        const Ms at = std::chrono::floor<Ms>(killed - window.start());
        std::vector<std::string> allowed;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool heldLater = i + 1 < records.size() && records[i + 1].first <= at - lostAtMost - slack;
            if (!heldLater && records[i].first <= at + slack) allowed.push_back(records[i].second);
        }
        const std::string left = readFile(folder.path() / "datos.txt");
        if (std::ranges::count(allowed, left) == 0) {
            std::cout << "Round " << round << ", killed at " << at.count() << " ms, left " << describe(left)
                      << "\nwhere it could have left:\n";
            for (const std::string& record : allowed) std::cout << "  " << describe(record) << '\n';
            return 1;
        }

        // Continued, it goes on from there as the rehearsal does.
        OnScreen again(folder.path());
        again.play(resume, [](Clock::time_point until) {
            std::this_thread::sleep_until(until);
            return false;
        });
        again.game().signal(SIGTERM);
        if (const int status = again.game().finish(); status != 0) {
            std::cout << "Round " << round << ": continued from " << describe(left) << ", it ended with " << status
                      << ":\n"
                      << again.game().output() << '\n';
            return 1;
        }
        Rehearsal rehearsal(left);
        rehearsal.play(resume);
        const std::string expected = rehearsal.closed();
        if (expected == left) throw std::logic_error("Continuing no longer changes the game: " + describe(left));
        if (const std::string closed = readFile(folder.path() / "datos.txt"); closed != expected) {
            std::cout << "Round " << round << ": continued from " << describe(left) << ", it closed on "
                      << describe(closed) << " rather than " << describe(expected) << '\n';
            return 1;
        }
    }
    std::cout << times << " kills while playing, " << duringWrites << " of them while saving: none lost more than "
              << lostAtMost.count() / 1000 << " s\n";
} catch (const std::exception& failure) {
    std::cout << failure.what() << '\n';
    return 1;
}
