#pragma once

#include <mutex>

#include "quiet_desktop.h"
#include "support/recording_platform.h"

namespace malasuerte {

/// The real platform, with its real fonts, pictures and sounds, but no display, sound card or console.
class Headless : NoDevices, ScratchFolder, public QuietDesktop {
public:
    explicit Headless(const char* audioDriver = "dummy") : NoDevices(audioDriver), QuietDesktop(path()) {}

    std::vector<std::string> warnings;

    /// The save file warns from a thread of its own.
    void warn(const std::string& line) override {
        const std::lock_guard lock(warning_);
        warnings.push_back(line);
    }

private:
    std::mutex warning_;
};

}  // namespace malasuerte
