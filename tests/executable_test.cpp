#include <gmock/gmock.h>

#include <csignal>

#include "support/process.h"
#include "support/recording_platform.h"

namespace malasuerte {
namespace {

using namespace ::testing;

TEST(Executable, RunsFromTitleToExitAndSavesOnEverySignalThatEndsIt) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const ScratchFolder folder;
        writeFile(folder.path() / "datos.txt", "E102TREN, es");
        GameProcess game({"--data-dir", folder.path(), "--window", "600x400"});
        ASSERT_TRUE(game.waitFor("Cargando Estado...")) << game.output();
        game.signal(signal);
        EXPECT_EQ(game.finish(), 0);
        EXPECT_THAT(game.output(), Not(HasSubstr("Cannot")));
        EXPECT_THAT(readFile(folder.path() / "datos.txt"), AllOf(StartsWith("E102TREN, es, Audio/"), SizeIs(858)));
    }
}

TEST(Executable, ExplainsItsOptionsAndRefusesABadSize) {
    GameProcess help({"--help"});
    EXPECT_EQ(help.finish(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir"));
    for (const char* size : {"640", "x480", "640x", "0x480", "640x480x2", "99999999999x1"}) {
        GameProcess game({"--window", size});
        EXPECT_GT(game.finish(), 0) << size;
    }
}

}  // namespace
}  // namespace malasuerte
