#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "support/player.h"

namespace malasuerte {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

std::string zeros(int count) {
    std::string text;
    while (count-- > 0) text += ", 0";
    return text;
}

const std::string fresh = "EINTRO, en, Audio/pista.mp3, 0.6, 0.9" + zeros(273);

Estado saved(const Player& player) {
    return Estado::fromRecord(readFile(player.device.saveFile()), [](const std::string&) { return true; });
}

/// Counts the records that take the save file's place.
class Writes {
public:
    explicit Writes(const fs::path& folder) : watcher_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watcher_, folder.c_str(), IN_MOVED_TO);
    }
    ~Writes() { close(watcher_); }
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;

    /// Since the last call.
    int count() const {
        int writes = 0;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t size = 0; (size = read(watcher_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                writes += event->len > 0 && std::string_view(event->name) == "datos.txt";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    int watcher_;
};

std::string afterLoadAndSave(const std::string& record) {
    Player player;
    writeFile(player.device.saveFile(), record);
    player.start();
    player.quit();
    return readFile(player.device.saveFile());
}

TEST(Save, AFirstStartTakesTheDevicesLanguageAndWritesNothingUntilSuspended) {
    for (const auto& [device, saved] :
         {std::pair{"es", "es"}, {"en", "en"}, {"fr", "en"}, {"es-MX", "en"}, {"", "en"}}) {
        Player player;
        player.device.deviceLanguage = device;
        player.start();
        player.game().salvaralsalir(SystemEvent::applicationResume);
        EXPECT_FALSE(fs::exists(player.device.saveFile()));
        player.game().salvaralsalir(SystemEvent::applicationSuspend);
        EXPECT_EQ(readFile(player.device.saveFile()), std::string(fresh).replace(8, 2, saved));
        EXPECT_THAT(player.device.volumes, Pair(0.6, 0.9));
        EXPECT_THAT(player.device.channels, ElementsAre(Pair(20, "pista.mp3")));
    }
}

TEST(Save, EveryValueHasItsPlaceInTheRecord) {
    Estado estado;
    estado.setSlots({Item::carbon, Item::ganzua});
    for (const Flag flag : {Flag::ptrenc, Flag::salvavidast, Flag::abacor, Flag::pista12}) estado.set(flag);
    for (const Scene room : {Scene::E101ENTRADA, Scene::E221IESCRITORIO, Scene::E414CARRETA}) estado.visit(room);
    std::map<std::size_t, std::string> changed;
    const auto values = explode(", ", estado.record()).value();
    for (std::size_t i = 5; i < values.size(); ++i) {
        if (values[i] != "0") changed[i + 1] = values[i];
    }
    EXPECT_THAT(changed, ElementsAre(Pair(6, "12"), Pair(7, "53"), Pair(26, "1"), Pair(87, "1"), Pair(155, "1"),
                                     Pair(167, "1"), Pair(168, "1"), Pair(242, "1"), Pair(278, "1")));
}

TEST(Save, AnUndamagedSaveComesBackByteForByte) {
    const std::string record =
        "E102TREN, es, Audio/Celebrar.mp3, 0.350, 1.0, 12.0, 7" + zeros(18) + ", 1.00" + zeros(252);
    EXPECT_EQ(afterLoadAndSave(record), record);
}

TEST(Save, ADamagedValueTakesItsDefaultAndTheRestStays) {
    const std::string music = "Audio/pista.mp3";
    const std::pair<std::string, std::string> cases[] = {
        {"", fresh},
        {fresh + ", 1, 1", fresh},
        {"E102TREN, es", "E102TREN, es, " + music + ", 0.6, 0.9" + zeros(273)},
        {"E000MENU, fr, Audio/none.mp3, nan, 1.5, 6", "EINTRO, en, " + music + ", 0.6, 0.9, 6" + zeros(272)},
        {"POP01, , Audio/../Audio/pista.mp3, -0.1, 0,5", fresh},
        {"../x, en, /etc/passwd, inf, 0.2", "EINTRO, en, " + music + ", 0.6, 0.2" + zeros(273)},
        {"EINTRO, en, , , , 0, 6, 54, 6, 2.5, -1, x, 12", "EINTRO, en, " + music + ", 0.6, 0.9, 6, 12" + zeros(271)},
    };
    for (const auto& [damaged, mended] : cases) EXPECT_EQ(afterLoadAndSave(damaged), mended) << damaged;
}

TEST(Save, AFileThatCannotBeReadIsKeptBeforeTheFirstSaveReplacesIt) {
    Player player;
    const fs::path file = player.device.saveFile();
    writeFile(fs::path(file) += ".unreadable", "from an earlier time");
    fs::create_directory(file);
    writeFile(file / "inside", "progress");
    player.start();
    EXPECT_TRUE(fs::is_directory(file));
    player.quit();
    EXPECT_EQ(readFile(file), fresh);
    EXPECT_EQ(readFile(fs::path(file) += ".unreadable"), "from an earlier time");
    EXPECT_EQ(readFile((fs::path(file) += ".unreadable-2") / "inside"), "progress");
}

TEST(Save, PlayIsSavedOnEnteringEachRoomAndSoonAfterEachStep) {
    Player player;
    player.continueIn(Scene::E101ENTRADA, {.holding = {Item::barra}});
    const Writes writes(player.device.documents());

    player.tap({100, 120});
    EXPECT_EQ(saved(player).escena(), Scene::E102TREN);
    EXPECT_TRUE(saved(player).visited(Scene::E102TREN));
    EXPECT_EQ(writes.count(), 1);

    // The bag opens, the bar is chosen and the door is forced: one step, and one write once it is over.
    player.use(Item::barra, {190, 170});
    EXPECT_FALSE(saved(player).has(Flag::ptrenc));
    player.wait(Game::saveDelay);
    EXPECT_TRUE(saved(player).has(Flag::ptrenc));
    EXPECT_EQ(writes.count(), 1);

    player.wait(3s);
    player.tap({190, 170});
    player.wait(1s);
    EXPECT_TRUE(saved(player).has(Flag::carbont));
    EXPECT_THAT(saved(player).slots(), ElementsAre(Item::barra, Item::carbon));
    EXPECT_EQ(writes.count(), 1);

    // Nothing is written while nothing changes, not even on the way to the options and back.
    player.wait(10s);
    player.tap(Player::menuButton);
    player.wait(1s);
    player.tap({360, 172});
    player.wait(1s);
    EXPECT_EQ(writes.count(), 0);

    // A slider is dragged in many small steps, which make one write.
    player.drag({306, 104}, {301.2, 30});
    player.wait(1s);
    EXPECT_EQ(saved(player).vmusica(), 0.57);
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(readFile(player.device.saveFile()), player.game().estado.record());
    EXPECT_THAT(player.device.warnings, IsEmpty());
}

TEST(Save, ASaveThatRunsOutOfRoomLeavesTheOldFileAndSaysWhyOnce) {
    Player player;
    player.continueIn(Scene::E103HUB);
    const std::string old = readFile(player.device.saveFile());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{100, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // Saved in passing twice, and on closing.
    player.tap(Player::backArrow);
    player.tap({100, 120});
    EXPECT_EQ(player.scene(), Scene::E102TREN);
    player.quit();
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(readFile(player.device.saveFile()), old);
    EXPECT_THAT(player.device.warnings, ElementsAre(HasSubstr("File too large")));
    EXPECT_EQ(std::distance(fs::directory_iterator(player.device.documents()), {}), 1);
}

TEST(Save, AnItemStillOnItsWayIsInEverySaveAndArrivesOnce) {
    struct Gift {
        Scene room;
        Item tool;
        Item item;
        Ms delay;
    };
    for (const auto& [room, tool, item, delay] : {Gift{Scene::E108BEBEDERO, Item::anzuelo, Item::llaveverde, 1000ms},
                                                  Gift{Scene::E133CARCEL, Item::segueta, Item::bola, 3200ms}}) {
        Player player;
        player.continueIn(room, {.holding = {tool, Item::barra}});
        player.use(tool, {268, 164});
        player.tap(Player::backArrow);
        player.wait(delay - 301ms);
        EXPECT_THAT(saved(player).slots(), Contains(item)) << "saved in passing";
        player.game().salvaralsalir(SystemEvent::applicationSuspend);
        EXPECT_THAT(player.items(), ElementsAre(Item::barra));
        player.wait(1ms);
        EXPECT_THAT(player.items(), ElementsAre(Item::barra, item));

        player.resume();
        player.wait(10s);
        EXPECT_THAT(player.items(), ElementsAre(Item::barra, item));
    }
}

}  // namespace
}  // namespace malasuerte
