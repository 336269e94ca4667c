// The game's budgets for speed and memory. docs/performance.md says what each figure means and what was measured.

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <iostream>

#include <sstream>

#include "hand.h"
#include "platform/event_loop.h"
#include "quiet_desktop.h"
#include "scenes.h"
#include "support/recording_platform.h"

namespace malasuerte {
namespace {

using Clock = std::chrono::steady_clock;

// Times the calling thread until the work returns, on a clock that no change of the system's time
// can move. Work handed to the graphics card or to another thread counts only if the caller waits
// for it, as finish() does.
double millisecondsOf(const Action& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The best of a few tries, which leaves out whatever else the machine was doing.
double bestOf(int tries, const std::function<double()>& measure) {
    // Measures once before the loop, so 3 tries make one call here and two in the loop, and a
    // count of zero still gives a figure.
    double best = measure();
    while (--tries > 0) best = std::min(best, measure());
    return best;
}

// Takes a field name that must be present in the status file. The extra 1 skips its colon, and
// stod skips the blanks and stops at the unit: "VmHWM:  51200 kB" gives 50.
double memoryMb(const std::string& kind) {
    const std::string status = readFile("/proc/self/status");
    return std::stod(status.substr(status.find(kind) + kind.size() + 1)) / 1024;
}

// The order of these members matters: each is built from ones above it, and they are destroyed in
// reverse, so the desktop outlives the window and the game.
struct Running {
    ScratchFolder documents;
    QuietDesktop desktop{documents.path()};
    Window window{desktop, {1136, 768}};
    Game game{desktop, buildScene};
    Hand hand{game};

    /// Reading a pixel back makes OpenGL finish.
    void finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }

    // Ends with finish(), so that a timed drawing includes the rendering and not just the queuing
    // of commands.
    void draw() {
        window.show(game.stage.frame());
        finish();
    }

    // The first wait leaves time for a change already under way, the second for the one asked for
    // here, so callers start from a settled scene.
    void enter(Scene scene) {
        hand.wait(SceneManager::changeTime);
        game.changeScene(scene);
        hand.wait(SceneManager::changeTime);
    }
};

/// The pictures of the screen that is fading in.
std::vector<Picture> incomingPictures(const Frame& frame) {
    // Keyed by file, so that a picture drawn twice in the frame is loaded once in the bare
    // comparison.
    std::map<std::string, Picture> pictures;
    bool incoming = false;
    for (const Shape& shape : frame) {
        // A layer that is not fully opaque is taken for the incoming screen. The flag keeps no
        // depth: the end of any layer clears it.
        if (std::holds_alternative<BeginLayer>(shape.content)) incoming = shape.alpha < 1;
        if (std::holds_alternative<EndLayer>(shape.content)) incoming = false;
        if (const auto* picture = std::get_if<Picture>(&shape.content); picture && incoming)
            pictures[picture->file] = *picture;
    }
    std::vector<Picture> each;
    for (const auto& [file, picture] : pictures) each.push_back(picture);
    return each;
}

struct Worst {
    double value = 0;
    std::string where;

    // Only a strictly greater value replaces the worst, so the earlier scene keeps a tie.
    void offer(double candidate, Scene scene) {
        if (candidate > value) *this = {candidate, nameOf(scene)};
    }
};

void EnterRoom(benchmark::State& state) {
    Running running;
    Worst ratio;
    Worst firstFrame;
    // From the credits, whose picture no room shares, with only the HUD in memory.
    bool louder = false;
    // Everything before the return is untimed preparation. The measured part runs from the change
    // of scene, through one frame of game time and whatever the caller adds, to the end of
    // rendering.
    const auto fromCold = [&](Scene room, const Action& then) {
        running.enter(Scene::E000CREDITOS);
        running.window.textures().clear();
        running.game.hud.mostrarhud();
        // A change on each try, so that each entry is saved as the first one is.
        running.game.estado.setVmusica((louder = !louder) ? 0.7 : 0.6);
        running.draw();
        // A save still being written from the preparation would otherwise compete with the timed
        // entry.
        running.game.waitForSaves();
        return millisecondsOf([&] {
            running.game.changeScene(room);
            // As the end of the tap that leads there would, which hands the record to the save's thread.
            running.game.stage.timeline.stepEnded();
            running.hand.wait(Timeline::frameTime);
            then();
            running.finish();
        });
    };
    // Filled by load and read by loadBare, so load must have run for a room before loadBare is
    // timed.
    std::vector<Picture> pictures;
    const Action load = [&] {
        const Frame frame = running.game.stage.frame();
        pictures = incomingPictures(frame);
        running.window.textures().prepare(frame, true);
    };
    const Action loadBare = [&] {
        for (const Picture& picture : pictures) {
            const Texture texture(IMG_LoadTexture(running.window.renderer(),
                                                  doubledName(running.desktop.assets() / picture.file).c_str()));
        }
        // The timed entry ends with the same call, so both sides of the ratio include the wait for
        // OpenGL.
        running.finish();
    };
    while (state.KeepRunning()) {
        // Walks from the first scene and stops at the first that is no room, so the rooms have to
        // stand together at the start of the enumeration.
        for (auto room = Scene{}; isRoom(room); room = shifted(room, 1)) {
            // Kept as a statement of its own because it must come before the bare load, which
            // would otherwise use the pictures of the room before.
            const double entry = bestOf(5, [&] { return fromCold(room, load); });
            ratio.offer(entry / bestOf(5, [&] { return millisecondsOf(loadBare); }), room);
            firstFrame.offer(bestOf(3, [&] { return fromCold(room, [&] { running.draw(); }); }), room);
        }
    }
    state.counters = {{"worst_ratio_to_bare", ratio.value}, {"worst_first_frame_ms", firstFrame.value}};
    state.SetLabel(ratio.where + ", " + firstFrame.where);
}

/// Plays the same three seconds several times; reports the slowest frame, each frame at its best.
void HeaviestFrame(benchmark::State& state, Scene room, const std::function<void(Running&)>& begin) {
    // One slot for each frame of the run, starting above any real time. A frame that takes 9, 30
    // and 8 ms in three runs counts as 8, so a chance hitch drops out while a frame that is slow
    // in every run stays.
    std::vector<double> frames(90, 1e9);
    while (state.KeepRunning()) {
        // A new game for each run, so that the same slot stands for the same moment of play.
        Running running;
        // Set before entering, since rooms read flags while they are being built.
        for (const Flag flag : {Flag::polvorac, Flag::mechac, Flag::mecham}) running.game.estado.set(flag);
        running.enter(room);
        begin(running);
        // Draws once untimed, so that what only the first drawing has to do stays out of the
        // figures.
        running.draw();
        for (double& best : frames) {
            best = std::min(best, millisecondsOf([&] {
                                running.hand.wait(Timeline::frameTime);
                                running.draw();
                            }));
        }
    }
    state.counters["slowest_ms"] = std::ranges::max(frames);
}

void letItRun(Running& running) {
    running.hand.wait(4s);
}

void lightTheFuse(Running& running) {
    // The item has to be in the inventory before the hand can select it, and selected before the
    // tap.
    running.game.inventario.agregarItem(Item::fosforos);
    running.hand.select(Item::fosforos);
    running.hand.tap({267, 205});
}

void pushEveryRow(Running& running) {
    for (const double y : {48, 86, 133, 178, 224, 269}) running.hand.drag({161, y}, {200, y}, 0ms);
}

/// A save of the whole record as the game makes it, with its flushes, on the disk that holds the documents; and the
/// look at the record that follows every step.
void SaveWrite(benchmark::State& state) {
    Running running;
    std::vector<double> writes;
    double check = 1e9;
    while (state.KeepRunning()) {
        for (int write = 0; write < 200; ++write) {
            // Alternates between two values, so that no two successive saves hold the same record.
            running.game.estado.setVmusica(write % 2 == 0 ? 0.7 : 0.6);
            writes.push_back(millisecondsOf([&] { running.game.salvar(); }));
            // Runs straight after a save with nothing changed in between, so it times the look at
            // the record and not another write.
            check = std::min(check, millisecondsOf([&] { running.game.stage.timeline.stepEnded(); }));
        }
    }
    std::ranges::sort(writes);
    // Of 200 sorted writes the median is taken at index 100, the upper of the two middle ones. The
    // check is held in milliseconds, hence the factor of 1000.
    state.counters = {{"write_best_ms", writes.front()},
                      {"write_median_ms", writes[writes.size() / 2]},
                      {"write_worst_ms", writes.back()},
                      {"check_after_a_step_us", check * 1000}};
}

void StillRoom(benchmark::State& state) {
    Running running;
    EventLoop loop(running.window, running.game.stage, [](SystemEvent) {});
    // Hands the loop the time that is left, rounded up: a last 0.4 ms becomes 1 ms, where cutting
    // it off would pass 0 and spin.
    const auto runFor = [&](Ms time) {
        for (const auto end = Clock::now() + time; Clock::now() < end;)
            loop.turn(std::chrono::ceil<Ms>(end - Clock::now()));
    };
    running.enter(Scene::E103HUB);
    // Lets the work of entering the room die down before the counts begin.
    runFor(1s);
    const int frames = loop.framesDrawn();
    const std::clock_t before = std::clock();
    while (state.KeepRunning()) runFor(10s);
    // The clock adds up the processor time of the whole process. Over 10 s, 0.2 s of it is 2
    // percent, so seconds times 10 give the percentage; the factor holds only for a single
    // iteration of 10 s.
    state.counters = {{"frames", loop.framesDrawn() - frames},
                      {"percent_of_a_core", static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC * 10}};
}

// Start-up time and peak memory need a process of their own: this program again, in one of these roles.

void bareWindow() {
    // The baseline: a window of the same size as the game's, cleared and presented once, with
    // nothing of the game in it.
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                                 1136, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE),
                                                -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The flush lets the waiting parent read the line at once, so the shutdown of this process is
    // not timed.
    std::cout << memoryMb("VmHWM") << std::endl;
}

void title() {
    Running running;
    running.hand.wait(Timeline::frameTime);
    running.draw();
    std::cout << memoryMb("VmHWM") << std::endl;
}

void longTour() {
    Running running;
    // Must not end up empty, as the tour picks its sounds modulo their number.
    std::vector<std::string> sounds;
    for (const auto& sound : std::filesystem::directory_iterator(running.desktop.assets() / "Audio")) {
        if (sound.path().stem() != "pista") sounds.push_back(sound.path().filename());
    }
    // The loop runs past screens + 2000 to the next whole tour: with 90 screens it would stop at
    // 2160, not 2090.
    const std::size_t screens = indexOf(Scene::POP01);
    const auto report = [] { std::cout << memoryMb("VmHWM") << ' ' << memoryMb("VmRSS") << ' '; };
    // Whole tours, so that both reports are made on the same screen.
    for (std::size_t change = 0; change < screens + 2000 || change % screens != 0; ++change) {
        // Reports before the change of scene, while the last screen of the first tour is still up,
        // which is also where the final report is made.
        if (change == screens) report();
        running.game.changeScene(Scene(change % screens));
        // The tour runs far faster than play, so its sounds are cut short to match.
        running.game.play(sounds[change % screens % sounds.size()], {.cutOff = 100ms});
        for (const Ms time : {100ms, 200ms}) {
            running.hand.wait(time);
            running.draw();
        }
    }
    report();
    std::cout << std::endl;
}

/// The milliseconds until the role printed its line, and the numbers on it.
std::vector<double> runRole(const std::string& role) {
    // Uses this process's number because popen runs a shell, in which /proc/self/exe would name
    // the shell.
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe " + role;
    std::array<char, 100> line{};
    // Declared outside the timed work because pclose waits for the child to end, which must not
    // count.
    Owned<FILE, pclose> output;
    std::vector<double> figures{millisecondsOf([&] {
        output.reset(popen(command.c_str(), "r"));
        if (!output || !std::fgets(line.data(), line.size(), output.get())) throw std::runtime_error(role + " failed");
    })};
    std::istringstream numbers(line.data());
    for (double number = 0; numbers >> number;) figures.push_back(number);
    return figures;
}

void StartUp(benchmark::State& state) {
    while (state.KeepRunning()) {
        const double bare = bestOf(5, [] { return runRole("bare")[0]; });
        state.counters = {{"bare_ms", bare}, {"title_later_ms", bestOf(5, [] { return runRole("title")[0]; }) - bare}};
    }
}

void Memory(benchmark::State& state) {
    while (state.KeepRunning()) {
        // Index 0 is the time, so the memory figures start at 1. The tour prints peak and held
        // after the first round, then both again at the end.
        const double bare = runRole("bare")[1];
        const std::vector<double> tour = runRole("tour");
        state.counters = {{"bare_mb", bare},
                          {"first_tour_peak_mb", tour[1] - bare},
                          {"first_tour_held_mb", tour[2] - bare},
                          {"later_peak_mb", tour[3] - bare},
                          {"later_held_mb", tour[4] - bare}};
    }
}

// One iteration is enough where the body repeats its own measurements; HeaviestFrame gets five
// because it compares whole runs.
BENCHMARK(EnterRoom)->Iterations(1);
BENCHMARK_CAPTURE(HeaviestFrame, blast, Scene::E302EGRUTA, lightTheFuse)->Iterations(5);
BENCHMARK_CAPTURE(HeaviestFrame, waterfall, Scene::E316CASCADA, letItRun)->Iterations(5);
BENCHMARK_CAPTURE(HeaviestFrame, smoke, Scene::E212HUBC, letItRun)->Iterations(5);
BENCHMARK_CAPTURE(HeaviestFrame, sands, Scene::E306ARENAS, letItRun)->Iterations(5);
BENCHMARK_CAPTURE(HeaviestFrame, abacus, Scene::E116ABACO, pushEveryRow)->Iterations(5);
BENCHMARK(SaveWrite)->Iterations(1);
BENCHMARK(StillRoom)->Iterations(1);
BENCHMARK(StartUp)->Iterations(1);
BENCHMARK(Memory)->Iterations(1);

}  // namespace
}  // namespace malasuerte

int main(int argc, char** argv) {
    using namespace malasuerte;
    const std::map<std::string, Action> roles{{"bare", bareWindow}, {"title", title}, {"tour", longTour}};
    // Looked at before the benchmark library starts, so that a role's time and memory hold none of
    // its set-up.
    if (argc == 2 && roles.contains(argv[1])) {
        roles.at(argv[1])();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
}
