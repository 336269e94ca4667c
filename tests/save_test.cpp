/*
 * Plays the whole game through Player on a RecordingPlatform and checks what is then on disk: the
 * save file, the copies set aside beside it, leftover drafts, and the warnings given. A record is
 * handed over, drafted and then renamed into place, and the platform's onSaving hook reports each
 * of these steps. Saves sits in that hook to hold or fail a write at a chosen step, while Writes
 * counts the finished renames from outside through inotify. Writing happens on a thread of its
 * own, so a test first waits for it, by a step that waits, by waitForSaves or by closing, and then
 * reads the file.
 */
#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <thread>

#include "scenes.h"
#include "support/file_size_limit.h"
#include "support/player.h"

/// Unless 0, the error that flushing a folder gives, as on the network and user-space file systems that cannot.
std::atomic<int> folderFlushAnswer = 0;

// Stands in for the C library's function of the same name in this program. Only folders get the
// chosen error; files are still flushed for real, so a test can fail the folder's flush alone. The
// kernel is called directly, since calling fsync here would call this function again.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (folderFlushAnswer != 0 && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = folderFlushAnswer;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace malasuerte {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

// Each value brings its separator in front, so the result can be appended to a record: zeros(2) is
// ", 0, 0". A count of 0 gives an empty text.
std::string zeros(int count) {
    std::string text;
    while (count-- > 0) text += ", 0";
    return text;
}

// What a game with no progress saves. Five named values and 273 zeros make the 278 values of a
// full record; the other records in these tests are filled up to the same number.
const std::string fresh = "EINTRO, en, Audio/pista.mp3, 0.6, 0.9" + zeros(273);

// Read from the disk at each call, so it shows what was really written and not what the running
// game holds in memory. The predicate says yes to every text it is asked about, so it turns
// nothing down.
Estado saved(const Player& player) {
    return Estado::fromRecord(readFile(player.device.saveFile()), [](const std::string&) { return true; });
}

/// Counts the records that take the save file's place.
class Writes {
public:
    // Only renames into the folder are watched, so a draft being written does not count, and
    // neither does a save made before this object. The descriptor does not block, which lets
    // count() stop once no event is left.
    explicit Writes(const fs::path& folder) : watcher_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watcher_, folder.c_str(), IN_MOVED_TO);
    }
    ~Writes() { close(watcher_); }
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;

    /// Since the last call.
    int count() const {
        int writes = 0;
        // The events are read in place through a cast pointer, so the buffer needs their
        // alignment.
        alignas(inotify_event) std::array<char, 4096> events{};
        // With no event left, read gives -1 instead of waiting, and that ends the loop.
        for (ssize_t size = 0; (size = read(watcher_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                // An event without a name has len 0. The name is padded with null characters, so
                // it is compared as a null-ended text and not by len.
                writes += event->len > 0 && std::string_view(event->name) == "datos.txt";
                // Events differ in length: each is a fixed header followed by len bytes of name,
                // and the next one starts right after.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    int watcher_;
};

/// Follows the saving, and can hold the save file's thread inside a write, just before its record replaces the file.
class Saves {
public:
    // Declare it after the Player whose device it follows: it is then destroyed first, while the
    // device still exists. The hook keeps a pointer to this object, so it can be neither copied
    // nor moved.
    explicit Saves(RecordingPlatform& device) : device_(device) {
        device.onSaving = [this](SaveStep step, const std::string& record) {
            if (step == SaveStep::drafted) return;
            // The hook runs on the thread that takes the step, the game's or the writing one, so
            // whatever it shares with the test is touched under the lock.
            std::unique_lock lock(mutex_);
            (step == SaveStep::handedOver ? handed_ : replaced_).push_back(record);
            // Noted before the wait and before a failure, so replaced_ and threads_ also cover
            // writes that are held or that go on to fail.
            if (step == SaveStep::replacing) threads_.insert(std::this_thread::get_id());
            changed_.notify_all();
            if (step != SaveStep::replacing) return;
            // Waiting releases the mutex, so the test can still call the other methods while a
            // write is held. The time limit turns a forgotten letGo() into a failed test instead
            // of one that hangs.
            if (!changed_.wait_for(lock, 10s, [this] { return !held_; })) ADD_FAILURE() << "held for good";
            // Comes after the wait, so one write can be held first and fail once it is let go.
            // Throwing here stops the save before its draft takes the file's name.
            if (failures_ > 0) {
                --failures_;
                throw std::logic_error("a fault of the disk's own");
            }
        };
    }
    // Lets go first, so that a write still held can finish, and then takes away the hook that
    // points to this object.
    ~Saves() {
        letGo();
        device_.onSaving = nullptr;
    }
    Saves(const Saves&) = delete;
    Saves& operator=(const Saves&) = delete;

    /// From now on, until let go.
    void hold() {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }
    /// Until a write is held, or a test that would otherwise never end has failed.
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        // Only a write that began after the last wait counts. With heldAfter_ at 1, the one record
        // already in replaced_ is not enough, and the wait ends when a second arrives.
        if (!changed_.wait_for(lock, 10s, [this] { return held_ && replaced_.size() > heldAfter_; }))
            ADD_FAILURE() << "nothing was written";
        heldAfter_ = replaced_.size();
    }
    void letGo() {
        const std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    /// The next writes fail as they are about to replace the file, once let go.
    void fail(int writes) {
        // Sets the number and does not add to it, so fail(0) ends the failures.
        const std::lock_guard lock(mutex_);
        failures_ = writes;
    }
    /// Until the record has been handed over that many times in all.
    void waitUntilHanded(const std::string& record, std::ptrdiff_t times) {
        // Counts from the start of this object, so a caller waiting for one more handing passes
        // the number seen so far plus one.
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, 10s, [&] { return std::ranges::count(handed_, record) >= times; }))
            ADD_FAILURE() << "not handed over";
    }

    // This and the next two return copies made under the lock, so a test can look through them
    // while the writing thread goes on adding.
    std::vector<std::string> handed() {
        const std::lock_guard lock(mutex_);
        return handed_;
    }
    std::vector<std::string> replaced() {
        const std::lock_guard lock(mutex_);
        return replaced_;
    }
    std::set<std::thread::id> threads() {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    RecordingPlatform& device_;
    // Guards all the fields below.
    std::mutex mutex_;
    std::condition_variable changed_;
    // Every record given for saving, including those that a newer one pushed out before they were
    // written.
    std::vector<std::string> handed_;
    // Every record that came as far as the rename, whether or not it then failed.
    std::vector<std::string> replaced_;
    std::set<std::thread::id> threads_;
    // The size of replaced_ when waitUntilHeld() last ended.
    std::size_t heldAfter_ = 0;
    int failures_ = 0;
    bool held_ = false;
};

// Loads the record, closes at once and gives back what closing left on disk. The result differs
// from the input only where loading changed something, or where a first save fills in what was
// missing.
std::string afterLoadAndSave(const std::string& record) {
    Player player;
    writeFile(player.device.saveFile(), record);
    player.start();
    player.quit();
    return readFile(player.device.saveFile());
}

TEST(Save, AFirstStartTakesTheDevicesLanguageAndWritesNothingUntilSuspended) {
    // Device language and the language saved. Only an exact "es" gives Spanish: "es-MX" is not cut
    // down to it and falls back to English, as "fr" and an empty text do.
    for (const auto& [device, saved] :
         {std::pair{"es", "es"}, {"en", "en"}, {"fr", "en"}, {"es-MX", "en"}, {"", "en"}}) {
        Player player;
        player.device.deviceLanguage = device;
        player.start();
        player.game().salvaralsalir(SystemEvent::applicationResume);
        EXPECT_FALSE(fs::exists(player.device.saveFile()));
        player.game().salvaralsalir(SystemEvent::applicationSuspend);
        // "EINTRO, " takes eight characters, so the two letters of the language start at index 8.
        EXPECT_EQ(readFile(player.device.saveFile()), std::string(fresh).replace(8, 2, saved));
        EXPECT_THAT(player.device.volumes, Pair(0.6, 0.9));
        EXPECT_THAT(player.device.channels, ElementsAre(Pair(20, "pista.mp3")));
    }
}

// Pins the order of values in the file. Moving a place would make existing saves load with one
// value taken for another.
TEST(Save, EveryValueHasItsPlaceInTheRecord) {
    Estado estado;
    estado.setSlots({Item::carbon, Item::ganzua});
    for (const Flag flag : {Flag::ptrenc, Flag::salvavidast, Flag::abacor, Flag::pista12}) estado.set(flag);
    for (const Scene room : {Scene::E101ENTRADA, Scene::E221IESCRITORIO, Scene::E414CARRETA}) estado.visit(room);
    std::map<std::size_t, std::string> changed;
    const auto values = explode(", ", estado.record()).value();
    // The first five values are the room, the language, the music and the two volumes. Places are
    // counted from 1, so index 5 is place 6.
    for (std::size_t i = 5; i < values.size(); ++i) {
        if (values[i] != "0") changed[i + 1] = values[i];
    }
    // Two slots, four flags and three rooms make nine places that are not 0. The slots come first
    // and hold item numbers; the others hold 1. Since the whole map is compared, a value that
    // turns up in any further place fails too.
    EXPECT_THAT(changed, ElementsAre(Pair(6, "12"), Pair(7, "53"), Pair(26, "1"), Pair(87, "1"), Pair(155, "1"),
                                     Pair(167, "1"), Pair(168, "1"), Pair(242, "1"), Pair(278, "1")));
}

TEST(Save, AnUndamagedSaveComesBackByteForByte) {
    // The numbers are spelled in unusual but valid ways, such as 0.350 and 12.0. They must come
    // back as they were written, not reformatted to 0.35 and 12.
    const std::string record =
        "E102TREN, es, Audio/Celebrar.mp3, 0.350, 1.0, 12.0, 7" + zeros(18) + ", 1.00" + zeros(252);
    EXPECT_EQ(afterLoadAndSave(record), record);
}

TEST(Save, ADamagedValueTakesItsDefaultAndTheRestStays) {
    const std::string music = "Audio/pista.mp3";
    // Damaged record and what is saved after loading it. Surplus values are dropped and missing
    // ones filled in. "0,5" has no space after its comma, so it is one value and no number, and
    // gives 0.9. In the last case the slots 0, 6, 54, 6, 2.5, -1, x, 12 become 6, 12: empty,
    // unknown, repeated and unreadable ones go, and the rest close up.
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
    // The += works on a temporary copy of the path, so file itself stays unchanged, here and in
    // the tests below. With this name already taken, the next copy has to be called .unreadable-2.
    writeFile(fs::path(file) += ".unreadable", "from an earlier time");
    fs::create_directory(file);
    writeFile(file / "inside", "progress");
    player.start();
    // Starting leaves the thing in place; only the save on closing moves it aside.
    EXPECT_TRUE(fs::is_directory(file));
    player.quit();
    EXPECT_EQ(readFile(file), fresh);
    EXPECT_EQ(readFile(fs::path(file) += ".unreadable"), "from an earlier time");
    EXPECT_EQ(readFile((fs::path(file) += ".unreadable-2") / "inside"), "progress");

    // A pipe is never waited for: the game starts, and plays on as from no file.
    fs::remove(file);
    // Opening a pipe to read normally blocks until someone opens it to write, and nobody does
    // here.
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    player.start();
    player.quit();
    EXPECT_EQ(readFile(file), fresh);
    // It is still a pipe under its new name, and the number goes on from the two names already
    // taken.
    EXPECT_EQ(fs::status(fs::path(file) += ".unreadable-3").type(), fs::file_type::fifo);
}

TEST(Save, ARecordThatLoadingHadToChangeIsKeptBeforeTheFirstSaveReplacesIt) {
    const std::string advanced = "E102TREN, es, Audio/pista.mp3, 0.6, 0.9, 6" + zeros(19) + ", 1" + zeros(252);
    std::string joined = advanced;
    // Takes out the space after each comma. Records are split at ", ", so the result is a single
    // long value although no progress is missing from it.
    for (auto at = joined.find(", "); at != std::string::npos; at = joined.find(", ", at)) joined.erase(at + 1, 1);
    // One x and 277 more make 278 values: the right number, with none of them usable.
    std::string unusable = "x";
    for (int value = 1; value < 278; ++value) unusable += ", x";
    // Record and whether a copy must be kept. The text with null characters needs its length of 10
    // given, or it would end at the first of them. In "6, 0, 7" each value is valid, but loading
    // closes the gap between the items, and that counts as a change. The last two load without
    // change, the odd spelling of numbers included, so no copy is made.
    const std::pair<std::string, bool> cases[] = {
        {joined, true},
        {"", true},
        {"E102TREN, es", true},
        {advanced + ", 1", true},
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10), true},
        {unusable, true},
        {std::string(advanced).replace(0, 8, "E999NADA"), true},
        {"E102TREN, es, Audio/pista.mp3, 0.6, 0.9, 6, 0, 7" + zeros(17) + ", 1" + zeros(252), true},
        {advanced, false},
        {"E102TREN, es, Audio/Celebrar.mp3, 0.350, 1.0, 12.0, 7" + zeros(18) + ", 1.00" + zeros(252), false},
    };
    for (const auto& [record, setAside] : cases) {
        Player player;
        writeFile(player.device.saveFile(), record);
        player.start();
        player.quit();
        const fs::path kept = fs::path(player.device.saveFile()) += ".damaged";
        EXPECT_EQ(fs::exists(kept), setAside) << record;
        if (setAside) {
            EXPECT_EQ(readFile(kept), record);
        }
        // The record that took its place must itself load without any change.
        EXPECT_EQ(saved(player).record(), readFile(player.device.saveFile()));
    }
}

TEST(Save, TheWarningNamesTheCopyThatIsReallyKept) {
    Player player;
    const fs::path file = player.device.saveFile();
    writeFile(fs::path(file) += ".damaged", "from an earlier time");
    writeFile(file, "E102TREN, es");
    player.start();
    player.quit();
    EXPECT_EQ(readFile(fs::path(file) += ".damaged"), "from an earlier time");
    EXPECT_EQ(readFile(fs::path(file) += ".damaged-2"), "E102TREN, es");
    EXPECT_THAT(player.device.warnings, Contains(HasSubstr("datos.txt.damaged-2")));
    // Each warning that speaks of a .damaged file must mean the second one. Finding one right
    // warning would not rule out another that names the older copy.
    EXPECT_THAT(player.device.warnings, Each(AnyOf(Not(HasSubstr(".damaged")), HasSubstr(".damaged-2"))));
}

TEST(Save, NothingPlantedAtTheDraftsNameTakesTheSaveElsewhereOrStopsIt) {
    Player player;
    const fs::path draft = fs::path(player.device.saveFile()) += ".new";
    const fs::path other = player.device.folder.path() / "someone-elses.txt";
    writeFile(other, "not the game's");
    // If the draft were opened under this plain name, the save would go through the link and
    // overwrite the other file.
    fs::create_symlink(other, draft);
    writeFile(fs::path(draft) += "-Ab12Cd", "left by a game killed while saving");
    player.continueIn(Scene::E103HUB);
    player.tap(Player::backArrow);
    EXPECT_EQ(readFile(other), "not the game's");
    EXPECT_EQ(fs::symlink_status(player.device.saveFile()).type(), fs::file_type::regular);
    EXPECT_EQ(saved(player).escena(), Scene::E101ENTRADA);
    EXPECT_TRUE(fs::is_symlink(draft));
    // The name of this leftover has the form the game gives its own drafts, so starting removed
    // it, while the link stayed.
    EXPECT_FALSE(fs::exists(fs::path(draft) += "-Ab12Cd"));

    fs::remove(draft);
    // A folder under that name could be neither opened for writing nor renamed over the file, so a
    // save that needed the name would fail.
    fs::create_directory(draft);
    player.start();
    player.tap(canvas.centre);
    player.wait(1s);
    player.tap(Player::firstMenuRow);
    EXPECT_EQ(saved(player).escena(), Scene::E101ENTRADA);
    player.tap({100, 120});
    EXPECT_EQ(saved(player).escena(), Scene::E102TREN);
    EXPECT_THAT(player.device.warnings, IsEmpty());
    EXPECT_TRUE(fs::is_directory(draft));
}

TEST(Save, AtStartOnlyTheDraftsThatTheGameMakesAreRemoved) {
    Player player;
    const auto beside = [&](const std::string& suffix) { return fs::path(player.device.saveFile()) += suffix; };
    // Near misses of a draft's name, which is .new- and six letters or digits: five characters,
    // seven, and six with an underscore among them.
    const std::string players[] = {".new",       ".newest",      ".new-copy-before-the-mine",
                                   ".new-Ab12C", ".new-Ab12Cd3", ".new-Ab_2Cd"};
    for (const std::string& name : players) writeFile(beside(name), "the player's");
    // The name fits exactly, but this is a link and not a regular file, so it has to stay.
    fs::create_symlink(beside(".new"), beside(".new-Xy34Zw"));
    writeFile(beside(".new-Ab12Cd"), "left by a game killed while saving");
    player.start();
    for (const std::string& name : players) EXPECT_EQ(readFile(beside(name)), "the player's") << name;
    EXPECT_TRUE(fs::is_symlink(beside(".new-Xy34Zw")));
    EXPECT_FALSE(fs::exists(beside(".new-Ab12Cd")));
}

TEST(Save, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstPlaysOn) {
    Player player;
    player.continueIn(Scene::E103HUB);
    // Caught by hand instead of with EXPECT_THROW, because the message must name the folder.
    try {
        const Game second(player.device, buildScene);
        ADD_FAILURE() << "a second game started on the same folder";
    } catch (const FolderInUse& refused) {
        EXPECT_THAT(refused.what(), HasSubstr(player.device.folder.path().string()));
    }
    player.tap(Player::backArrow);
    EXPECT_EQ(saved(player).escena(), Scene::E101ENTRADA);
    player.quit();
    // Closing gives the folder back, so the same game can start there again.
    EXPECT_NO_THROW(player.start());
}

TEST(Save, ACopyThatStartedWithoutItsFolderTakesItsLockBeforeWritingThereAndKeepsWhatItFinds) {
    Player late;
    const fs::path folder = late.device.folder.path() / "saves";
    late.device.saveFolder = folder;
    // A file where the folder belongs: the late game can start, but it has no folder to lock.
    writeFile(folder, "where the folder should be");
    late.start();
    fs::remove(folder);
    fs::create_directory(folder);

    // Meanwhile another copy makes the folder and plays there: the late one must not write over its progress.
    Player first;
    first.device.saveFolder = folder;
    first.continueIn(Scene::E103HUB);
    const std::string theirs = readFile(first.device.saveFile());
    // Makes the late game's record differ from the other copy's, so an overwrite would show.
    late.game().estado.setVmusica(0.7);
    late.game().salvaralsalir(SystemEvent::applicationSuspend);
    EXPECT_EQ(readFile(late.device.saveFile()), theirs);
    EXPECT_THAT(late.device.warnings, Contains(HasSubstr("another copy")));
    late.wait(200ms);
    EXPECT_TRUE(late.reads(Text::singuardar));

    // Once that copy has closed, the folder is the late one's, and the record it did not load is kept.
    first.quit();
    // The lock is tried again at this save, and the other copy has released it by now.
    late.game().salvaralsalir(SystemEvent::applicationSuspend);
    EXPECT_EQ(readFile(late.device.saveFile()), late.game().estado.record());
    EXPECT_EQ(readFile(fs::path(late.device.saveFile()) += ".not-loaded"), theirs);
    // The late game now holds the lock, so the first is refused in turn.
    EXPECT_THROW(first.start(), FolderInUse);
}

/// The wagon entered from the station with the bar in the bag, and the save of that held inside its write: the record
/// entered.
std::string enterTheWagonWhileSavesAreHeld(Player& player, Saves& saves) {
    // Has to come before the tap, or the write could be over before it is held. Until letGo(), no
    // step on this thread may wait for the save to finish, for this thread is the one that has to
    // let go.
    saves.hold();
    // Entering the wagon hands its record over before any time passes.
    player.hand().tap({100, 120});
    const std::string entered = player.game().estado.record();
    EXPECT_THAT(saves.handed(), ElementsAre(entered));
    saves.waitUntilHeld();
    return entered;
}

// Needs the bar in the bag. The room change must be over before the bar is used. This changes the
// record, but the save is handed over only after Game::saveDelay more, so a caller that skips that
// wait has a change not yet handed over.
void forceTheWagonDoor(const Player& player) {
    player.hand().wait(SceneManager::changeTime);
    player.hand().select(Item::barra);
    player.hand().tap({190, 170});
}

TEST(Save, ANewerRecordTakesThePlaceOfOneStillWaitingAndARoomIsSavedAsItIsEntered) {
    Player player;
    player.continueIn(Scene::E101ENTRADA, {.holding = {Item::barra}});
    Saves saves(player.device);
    const std::string entered = enterTheWagonWhileSavesAreHeld(player, saves);

    // While that is still being written, the door is forced, and the way back taken.
    forceTheWagonDoor(player);
    player.hand().wait(Game::saveDelay);
    player.hand().tap(Player::backArrow);
    player.hand().wait(SceneManager::changeTime);
    const std::string last = player.game().estado.record();
    // Entering the wagon, forcing the door and going back each hand one over. The first is held in
    // its write, so the third pushes out the second, which never reaches the disk.
    EXPECT_EQ(saves.handed().size(), 3);
    saves.letGo();
    player.game().waitForSaves();

    EXPECT_THAT(saves.replaced(), ElementsAre(entered, last));
    EXPECT_EQ(readFile(player.device.saveFile()), last);
}

TEST(Save, ClosingOrSuspendingWaitsForTheWriteUnderWayAndWritesOnlyWhatIsNotOnDiskYet) {
    // The second value tells whether the record changes between the held write and the closing
    // save.
    for (const auto& [event, changedSince] : {std::pair{SystemEvent::applicationExit, true},
                                              {SystemEvent::applicationExit, false},
                                              {SystemEvent::applicationSuspend, true},
                                              {SystemEvent::applicationSuspend, false}}) {
        Player player;
        player.continueIn(Scene::E101ENTRADA, {.holding = {Item::barra}});
        Saves saves(player.device);
        const std::string entered = enterTheWagonWhileSavesAreHeld(player, saves);
        if (changedSince) forceTheWagonDoor(player);
        const std::string closing = player.game().estado.record();
        // With no change, the closing record is the one handed over on entering, so the count is
        // already 1 and the wait below is for a second handing.
        const auto handings = std::ranges::count(saves.handed(), closing);
        // The save returns not a moment before its record is on disk, for the game may be ended without a word.
        std::string onDiskOnReturn;
        // The closing save blocks until its record is written, and the write is held until this
        // thread lets go, so the two need separate threads. The file is read right after the call
        // returns, before anything later could complete the save.
        std::thread closer([&, event = event] {
            player.game().salvaralsalir(event);
            onDiskOnReturn = readFile(player.device.saveFile());
        });
        // Let go once the closing save has handed its record over, which it must not write before the older one.
        saves.waitUntilHanded(closing, handings + 1);
        saves.letGo();
        closer.join();
        // Closing after an exit event must add no further write, as the count below shows.
        if (event == SystemEvent::applicationExit) player.quit();

        EXPECT_EQ(onDiskOnReturn, closing);
        EXPECT_EQ(readFile(player.device.saveFile()), closing);
        const std::vector<std::string> written = changedSince ? std::vector{entered, closing} : std::vector{entered};
        EXPECT_EQ(saves.replaced(), written);
        // The first write began before the closer thread existed, so one thread for all writes
        // means that the closing save does not write on its caller's thread either.
        EXPECT_EQ(saves.threads().size(), 1);
        EXPECT_EQ(saves.threads().count(std::this_thread::get_id()), 0);
    }
}

TEST(Save, ARecordThatFailsIsTriedAgainUntilWrittenAndThePlayerIsToldOnceEachTimeSavingFails) {
    Player player;
    player.continueIn(Scene::E101ENTRADA);
    // Atomic, since the hook reads and counts on the writing thread while the test changes and
    // looks here.
    std::atomic<bool> broken = true;
    std::atomic<int> tries = 0;
    player.device.onSaving = [&](SaveStep step, const std::string&) {
        if (step != SaveStep::replacing) return;
        ++tries;
        if (broken) throw std::logic_error("a fault of the disk's own");
    };
    // Two rooms entered while nothing can be saved: one warning, and one word to the player.
    player.tap({100, 120});
    player.wait(200ms);
    EXPECT_TRUE(player.reads(Text::singuardar));
    player.wait(6s);
    EXPECT_FALSE(player.reads(Text::singuardar));
    player.tap(Player::backArrow);
    player.wait(200ms);
    EXPECT_FALSE(player.reads(Text::singuardar));
    EXPECT_THAT(player.device.warnings, ElementsAre(HasSubstr("a fault of the disk's own")));

    // Once the disk works again, the last record reaches it with no further change.
    broken = false;
    const int before = tries;
    // Sleeps in real time, up to ten seconds, and takes no step in the game, so the new try has to
    // come from the saving itself.
    for (int waited = 0; tries == before && waited < 1000; ++waited) std::this_thread::sleep_for(10ms);
    ASSERT_GT(tries, before) << "not tried again";
    player.game().waitForSaves();
    EXPECT_EQ(readFile(player.device.saveFile()), player.game().estado.record());

    // Failing again after a save is told again.
    broken = true;
    player.tap({100, 120});
    player.wait(200ms);
    EXPECT_TRUE(player.reads(Text::singuardar));
    EXPECT_EQ(player.device.warnings.size(), 2);
    // The hook refers to local variables that are destroyed before the player, so it must be gone
    // before they are.
    player.device.onSaving = nullptr;
}

TEST(Save, ANewerRecordThatComesWhileAWriteFailsIsTheOneWrittenNext) {
    Player player;
    player.continueIn(Scene::E101ENTRADA, {.holding = {Item::barra}});
    Saves saves(player.device);
    // The held write is the one that fails. By then the newer record is waiting, so the old one is
    // not tried again: replaced() shows it once, as the failed try.
    saves.fail(1);
    const std::string entered = enterTheWagonWhileSavesAreHeld(player, saves);
    forceTheWagonDoor(player);
    player.hand().wait(Game::saveDelay);
    const std::string newer = player.game().estado.record();
    saves.letGo();
    player.game().waitForSaves();

    EXPECT_THAT(saves.replaced(), ElementsAre(entered, newer));
    EXPECT_EQ(readFile(player.device.saveFile()), newer);
}

TEST(Save, ASuspendOrExitTriesAFailedRecordAgainAtOnceAndSaysEachTimeItFails) {
    Player player;
    player.continueIn(Scene::E101ENTRADA);
    Saves saves(player.device);
    // More failures than the test can use up, so every try fails until fail(0).
    saves.fail(1000);
    player.tap({100, 120});
    player.wait(200ms);
    EXPECT_TRUE(player.reads(Text::singuardar));
    for (const SystemEvent event : {SystemEvent::applicationSuspend, SystemEvent::applicationExit}) {
        const std::size_t tries = saves.replaced().size();
        const std::size_t warnings = player.device.warnings.size();
        player.game().salvaralsalir(event);
        // At least one more try, since one may also come on its own in between. The warnings must
        // still grow by exactly one per event.
        EXPECT_GT(saves.replaced().size(), tries);
        ASSERT_EQ(player.device.warnings.size(), warnings + 1);
        EXPECT_THAT(player.device.warnings.back(), HasSubstr("not saved"));
        EXPECT_FALSE(player.game().progressSaved());
    }

    saves.fail(0);
    player.game().salvaralsalir(SystemEvent::applicationSuspend);
    EXPECT_EQ(readFile(player.device.saveFile()), player.game().estado.record());
    EXPECT_TRUE(player.game().progressSaved());
}

/// The drafts being written beside the save file.
std::vector<fs::path> drafts(const fs::path& file) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // The hyphen matters: a plain .new is not the game's draft, and copies set aside have
        // other endings.
        if (entry.path().filename().string().starts_with(file.filename().string() + ".new-")) found.push_back(entry);
    }
    return found;
}

TEST(Save, ADraftThatCannotTakeTheFilesPlaceLeavesTheFileAsItWasAndIsToldAndTriedAgain) {
    Player player;
    const fs::path file = player.device.saveFile();
    writeFile(file, "E102TREN, es");
    player.start();
    // The draft is taken away just before it is renamed, as if the rename failed.
    std::optional<std::string> atTheLastMoment;
    player.device.onSaving = [&](SaveStep step, const std::string&) {
        // The optional is also the mark that this has been done once, so the second save goes
        // through untouched.
        if (step != SaveStep::replacing || atTheLastMoment) return;
        atTheLastMoment = readFile(file);
        for (const fs::path& draft : drafts(file)) fs::remove(draft);
    };
    player.game().salvaralsalir(SystemEvent::applicationSuspend);
    EXPECT_EQ(atTheLastMoment, "E102TREN, es");
    EXPECT_EQ(readFile(file), "E102TREN, es");
    EXPECT_FALSE(player.game().progressSaved());
    EXPECT_THAT(player.device.warnings, Contains(HasSubstr("No such file")));
    player.wait(200ms);
    EXPECT_TRUE(player.reads(Text::singuardar));

    player.game().salvaralsalir(SystemEvent::applicationSuspend);
    EXPECT_EQ(readFile(file), player.game().estado.record());
    EXPECT_EQ(readFile(fs::path(file) += ".damaged"), "E102TREN, es");
    // Two saves were tried, yet the damaged record is kept only once.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged-2"));
    player.device.onSaving = nullptr;
}

TEST(Save, ADraftThatReadsBackWrongLeavesADamagedFileInPlaceWithNoCopyUntilARecordIsWritten) {
    Player player;
    const fs::path file = player.device.saveFile();
    writeFile(file, "E102TREN, es");
    player.start();
    // The disk gives back something else than was written.
    player.device.onSaving = [&](SaveStep step, const std::string&) {
        // At this step the draft is written but not yet read back, so changing it now makes the
        // comparison fail before the file is touched.
        if (step != SaveStep::drafted) return;
        for (const fs::path& draft : drafts(file)) writeFile(draft, "E101");
    };
    player.game().salvaralsalir(SystemEvent::applicationSuspend);
    EXPECT_FALSE(player.game().progressSaved());
    EXPECT_EQ(readFile(file), "E102TREN, es");
    // The one entry is the save file itself, so the bad draft has been removed as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << "no copy before a record is written";
    EXPECT_THAT(player.device.warnings, Each(Not(HasSubstr("kept as"))));

    player.device.onSaving = nullptr;
    player.game().salvaralsalir(SystemEvent::applicationSuspend);
    EXPECT_EQ(readFile(file), player.game().estado.record());
    EXPECT_EQ(readFile(fs::path(file) += ".damaged"), "E102TREN, es");
}

TEST(Save, AFolderThatCannotBeFlushedDoesNotMakeAWrittenRecordAFailure) {
    for (const int answer : {EINVAL, ENOTSUP}) {
        Player player;
        player.continueIn(Scene::E101ENTRADA);
        const Writes writes(player.device.documents());
        // Set only after the game has started and put back before the checks, so no other save
        // meets the error and a failed check cannot leave it on.
        folderFlushAnswer = answer;
        player.tap({100, 120});
        player.wait(200ms);
        player.game().salvaralsalir(SystemEvent::applicationSuspend);
        folderFlushAnswer = 0;
        EXPECT_EQ(saved(player).escena(), Scene::E102TREN);
        // Entering the room wrote the record. The suspend finds it already on disk and writes
        // nothing more, so the flush error did not mark it as unsaved.
        EXPECT_EQ(writes.count(), 1);
        EXPECT_TRUE(player.game().progressSaved());
        EXPECT_FALSE(player.reads(Text::singuardar));
        EXPECT_THAT(player.device.warnings, IsEmpty());
    }
}

TEST(Save, PlayIsSavedOnEnteringEachRoomAndSoonAfterEachStep) {
    Player player;
    player.continueIn(Scene::E101ENTRADA, {.holding = {Item::barra}});
    // Each count() below starts from the one before, so every step is judged by its own writes.
    const Writes writes(player.device.documents());

    player.tap({100, 120});
    EXPECT_EQ(saved(player).escena(), Scene::E102TREN);
    EXPECT_TRUE(saved(player).visited(Scene::E102TREN));
    EXPECT_EQ(writes.count(), 1);

    // The bag opens, the bar is chosen and the door is forced: one step, and one write once it is over.
    player.use(Item::barra, {190, 170});
    // The door is already forced in the game, but the step is saved only once the delay has
    // passed.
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

TEST(Save, ASaveThatRunsOutOfRoomLeavesTheOldFileAndSaysWhyOnceAndAgainOnClosing) {
    // A damaged record is set aside only by a save that can take its place.
    for (const std::string& old : {Estado().record().replace(0, 6, "E103HUB"), std::string("E103HUB, en")}) {
        Player player;
        writeFile(player.device.saveFile(), old);
        {
            // A full record has 277 separators of two characters, 554 before any value, so no save
            // fits into 100 bytes. The limit ends with this block, after the game has closed.
            const FileSizeLimit full(100);
            // Saved in passing three times, and on closing.
            player.resume();
            player.tap(Player::backArrow);
            player.tap({100, 120});
            EXPECT_EQ(player.scene(), Scene::E102TREN);
            player.wait(200ms);
            EXPECT_TRUE(player.reads(Text::sinespacio));
            player.quit();
        }

        EXPECT_EQ(readFile(player.device.saveFile()), old);
        // The saves in passing share one warning, while closing gives its own with the reason. The
        // player sees the message for a full disk and not the general one.
        EXPECT_THAT(player.device.warnings, Contains(HasSubstr("Cannot save")).Times(1));
        EXPECT_THAT(player.device.warnings, Contains(AllOf(HasSubstr("not saved"), HasSubstr("too large"))).Times(1));
        EXPECT_THAT(player.device.warnings, Each(Not(HasSubstr("kept as"))));
        EXPECT_EQ(std::distance(fs::directory_iterator(player.device.documents()), {}), 1);
    }
}

TEST(Save, AnItemStillOnItsWayIsInEverySaveAndArrivesOnce) {
    // Using the tool in the room earns the item, which reaches the bag only after the delay.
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
        // Leaves the room before the item has arrived, which must neither lose nor hurry it.
        player.tap(Player::backArrow);
        player.wait(delay - 301ms);
        // The file already holds the item while the bag in the game does not, so ending the game
        // now would not lose it.
        EXPECT_THAT(saved(player).slots(), Contains(item)) << "saved in passing";
        player.game().salvaralsalir(SystemEvent::applicationSuspend);
        EXPECT_THAT(player.items(), ElementsAre(Item::barra));
        // For a delay of 1000 ms the waits are 699 ms and this 1 ms. The item must be missing
        // after the first and there after the second, which fixes its arrival to the millisecond.
        player.wait(1ms);
        EXPECT_THAT(player.items(), ElementsAre(Item::barra, item));

        // The game goes on from a save that already holds the item, so in the ten seconds that
        // follow it must not arrive a second time.
        player.resume();
        player.wait(10s);
        EXPECT_THAT(player.items(), ElementsAre(Item::barra, item));
    }
}

}  // namespace
}  // namespace malasuerte
