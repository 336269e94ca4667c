/*
 * Starts the game as a child process whose output and errors both flow into one pipe. waitFor()
 * gathers that pipe into output_ as it reads, and finish() reads on to the end before it collects
 * the exit status. The destructor kills and collects a child that nobody finished.
 */
#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace malasuerte {

GameProcess::GameProcess(const std::vector<std::string>& arguments, Screen screen) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("malasuerte");
    std::vector<const char*> argv{program.c_str()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    // The child gets these settings as its whole environment and inherits no other variable.
    std::vector<std::string> settings{"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    if (screen == Screen::offscreen) settings.emplace_back("SDL_VIDEODRIVER=offscreen");
    for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
        if (screen == Screen::display && std::getenv(name))
            settings.push_back(std::string(name) + '=' + std::getenv(name));
    }
    // Pointers are taken only after the last setting is added, since a growing vector moves its
    // strings.
    std::vector<const char*> environment;
    for (const std::string& setting : settings) environment.push_back(setting.c_str());
    environment.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0 || (pid_ = fork()) < 0) throw std::system_error(errno, std::generic_category(), program);
    if (pid_ == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // From a folder that has nothing to do with the game.
        if (chdir("/") == 0)
            execve(argv[0], const_cast<char* const*>(argv.data()), const_cast<char* const*>(environment.data()));
        // Reached only if chdir or execve failed. _exit skips the exit handlers and buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held this end open, reading would never meet the end of the output.
    close(ends[1]);
    pipe_ = ends[0];
}

GameProcess::~GameProcess() {
    if (pid_ != 0) {
        signal(SIGKILL);
        finish();
    }
    close(pipe_);
}

bool GameProcess::waitFor(const std::string& text) {
    std::array<char, 512> buffer{};
    while (output_.find(text) == std::string::npos) {
        const ssize_t count = read(pipe_, buffer.data(), buffer.size());
        if (count <= 0) return false;
        output_.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return true;
}

void GameProcess::signal(int number) const {
    kill(pid_, number);
}

int GameProcess::finish() {
    waitFor(std::string(1, '\0'));
    int status = 0;
    // A zero pid_ tells the destructor that nothing is left to kill.
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace malasuerte
