// Kills the real game at a random moment of its save on exit. The file must always be the old record or the new one.
//
//     kill-while-saving [TIMES]

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <iostream>
#include <random>

#include "shell/estado.h"
#include "support/process.h"
#include "support/recording_platform.h"

namespace {

using namespace malasuerte;
using Clock = std::chrono::steady_clock;

/// Asks the game to end, and returns the moment it first touches its save.
void provokeSave(const GameProcess& game, const std::filesystem::path& folder) {
    const int watcher = inotify_init();
    inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MODIFY);
    game.signal(SIGTERM);
    std::array<char, 4096> event{};
    if (read(watcher, event.data(), event.size()) <= 0) throw std::runtime_error("Cannot watch the folder");
    game.signal(SIGSTOP);
    close(watcher);
}

}  // namespace

int main(int argc, char** argv) {
    const int times = argc > 1 ? std::stoi(argv[1]) : 1000;
    const std::string oldRecord = "E102TREN, es";
    const std::string newRecord = Estado::fromRecord(oldRecord, {}).record();
    std::mt19937 random(1);
    int kept = 0;
    for (int round = 0; round < times; ++round) {
        const ScratchFolder folder;
        writeFile(folder.path() / "datos.txt", oldRecord);
        GameProcess game({"--data-dir", folder.path(), "--window", "48x32"});
        if (!game.waitFor("Cargando Estado...")) throw std::runtime_error("The game did not start: " + game.output());
        provokeSave(game, folder.path());
        // From no time at all to a few milliseconds, since disks differ that much.
        const auto until = Clock::now() + std::chrono::microseconds(random() % (1U << random() % 13));
        game.signal(SIGCONT);
        while (Clock::now() < until) {
        }
        game.signal(SIGKILL);
        game.finish();

        const std::string found = readFile(folder.path() / "datos.txt");
        if (found != oldRecord && found != newRecord) {
            std::cout << "Round " << round << " left: " << found << '\n';
            return 1;
        }
        kept += found == oldRecord ? 1 : 0;
    }
    std::cout << times << " kills: " << kept << " left the old record, " << times - kept << " the new one\n";
}
