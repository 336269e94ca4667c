#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace malasuerte {

/// Where the game's window goes.
enum class Screen {
    offscreen,  ///< drawn nowhere, as chosen with SDL_VIDEODRIVER
    display,    ///< the X display that DISPLAY names, for a test that moves the pointer
    none,       ///< no display, and no video driver chosen
};

/// The real executable, which lies beside the running program, started without sound card.
class GameProcess {
public:
    explicit GameProcess(const std::vector<std::string>& arguments, Screen screen = Screen::offscreen);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Reads its output until `text` appears; false if it ends first.
    bool waitFor(const std::string& text);
    void signal(int number) const;
    pid_t pid() const { return pid_; }
    /// Its exit status, or minus the signal that ended it.
    int finish();
    const std::string& output() const { return output_; }

private:
    pid_t pid_ = 0;
    int pipe_;
    std::string output_;
};

}  // namespace malasuerte
