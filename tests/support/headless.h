#pragma once

#include "platform/desktop.h"
#include "support/recording_platform.h"

namespace malasuerte {

/// Chosen before the desktop starts SDL.
struct NoDevices {
    explicit NoDevices(const char* audioDriver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
    }
};

/// The real platform, with its real fonts, pictures and sounds, but no display, sound card or console.
class Headless : NoDevices, ScratchFolder, public Desktop {
public:
    explicit Headless(const char* audioDriver = "dummy") : NoDevices(audioDriver), Desktop(path()) {}

    std::vector<std::string> warnings;

    void note(const std::string&) override {}
    void warn(const std::string& line) override { warnings.push_back(line); }
};

}  // namespace malasuerte
