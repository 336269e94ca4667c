#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace malasuerte {

/// The real executable, which lies beside the running program, started without sound card and without display, or on
/// the X display that DISPLAY names for a test that moves the pointer.
class GameProcess {
public:
    explicit GameProcess(const std::vector<std::string>& arguments, bool onDisplay = false);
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
