/*
 * Starts the game as a separate process and judges it from outside, by its exit code, its output
 * and the save file it leaves. A test that signals the game first waits for its loading message,
 * so that the signal does not arrive before the game has got that far; finish then waits for the
 * end and gives the exit code.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <optional>

#include "support/file_size_limit.h"
#include "support/process.h"
#include "support/recording_platform.h"

namespace malasuerte {
namespace {

using namespace ::testing;

TEST(Executable, RunsFromTitleToExitAndSavesOnEverySignalThatEndsIt) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const ScratchFolder folder;
        // A record that stops after the scene and the language must still load; the exit writes it
        // back in full, 858 bytes long.
        writeFile(folder.path() / "datos.txt", "E102TREN, es");
        GameProcess game({"--data-dir", folder.path(), "--window", "600x400"});
        ASSERT_TRUE(game.waitFor("Cargando Estado...")) << game.output();
        game.signal(signal);
        EXPECT_EQ(game.finish(), 0);
        EXPECT_THAT(game.output(), Not(HasSubstr("Cannot")));
        EXPECT_THAT(readFile(folder.path() / "datos.txt"), AllOf(StartsWith("E102TREN, es, Audio/"), SizeIs(858)));
    }
}

TEST(Executable, AnExitWhoseSaveFailsSaysSoAndEndsWithAFailure) {
    const ScratchFolder folder;
    writeFile(folder.path() / "datos.txt", "E102TREN, es");
    // As a full disk: the game may write no more than a few bytes to a file, a limit that it takes along as it starts.
    std::optional<FileSizeLimit> full(std::in_place, 100);
    GameProcess game({"--data-dir", folder.path()});
    // The limit would hold for the test's own files too, so it is lifted once the child has
    // started.
    full.reset();
    ASSERT_TRUE(game.waitFor("Cargando Estado...")) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 1);
    EXPECT_THAT(game.output(), HasSubstr("not saved"));
    // The old save must survive whole, so a save may not empty the file before the new record is
    // written.
    EXPECT_EQ(readFile(folder.path() / "datos.txt"), "E102TREN, es");
}

TEST(Executable, ExplainsItsOptionsAndRefusesOnesThatCannotWork) {
    GameProcess help({"--help"});
    EXPECT_EQ(help.finish(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir"));
    const ScratchFolder folder;
    writeFile(folder.path() / "a-file", "");
    // Each pair holds the options and a text that the refusal must contain. The two long numbers
    // overflow: the first is beyond 32 bits, the second beyond 64.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--window", "640"}, "1136x640"},
        {{"--window", "x480"}, "1136x640"},
        {{"--window", "640x"}, "1136x640"},
        {{"--window", "0x480"}, "1136x640"},
        {{"--window", "640x480x2"}, "1136x640"},
        {{"--window", "99999999999x1"}, "1136x640"},
        {{"--window", "99999999999999999999x2"}, "1136x640"},
        {{"--data-dir", ""}, "expected a folder"},
        {{"--data-dir", folder.path() / "a-file"}, "is not a folder"},
    };
    for (const auto& [options, why] : refused) {
        GameProcess game(options);
        EXPECT_GT(game.finish(), 0) << options.back();
        EXPECT_THAT(game.output(), HasSubstr(why)) << options.back();
    }
}

TEST(Executable, WithoutADisplaySaysSoAndEnds) {
    const ScratchFolder folder;
    GameProcess game({"--data-dir", folder.path()}, Screen::none);
    EXPECT_EQ(game.finish(), 1);
    EXPECT_THAT(game.output(), HasSubstr("display"));
    // The failure must come before the first save, or a run that never showed anything would leave
    // a file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "datos.txt"));
}

// Whoever plays from a folder holds it: the second copy must end with 1 while the first goes on
// and still exits with 0.
TEST(Executable, ASecondCopyOnTheSameFolderSaysSoAndEndsWhileTheFirstPlaysOn) {
    const ScratchFolder folder;
    writeFile(folder.path() / "datos.txt", "E102TREN, es");
    GameProcess first({"--data-dir", folder.path()});
    ASSERT_TRUE(first.waitFor("Cargando Estado...")) << first.output();
    GameProcess second({"--data-dir", folder.path()});
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.output(),
                HasSubstr("Another copy of Malasuerte is already playing from " + folder.path().string()));
    first.signal(SIGTERM);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "datos.txt"));

    // A copy that was killed holds nothing.
    GameProcess killed({"--data-dir", folder.path()});
    ASSERT_TRUE(killed.waitFor("Cargando Estado...")) << killed.output();
    // SIGKILL cannot be caught, so the game gets no chance to release the folder itself.
    killed.signal(SIGKILL);
    // Waiting for the end matters: until then the killed copy could still hold the folder.
    killed.finish();
    GameProcess after({"--data-dir", folder.path()});
    ASSERT_TRUE(after.waitFor("Cargando Estado...")) << after.output();
    after.signal(SIGTERM);
    EXPECT_EQ(after.finish(), 0);
}

}  // namespace
}  // namespace malasuerte
