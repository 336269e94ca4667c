#pragma once

#include "platform/desktop.h"

namespace malasuerte {

/// The real platform without the progress notes, for programs whose own output matters.
class QuietDesktop : public Desktop {
public:
    using Desktop::Desktop;

    void note(const std::string&) override {}
};

/// Has SDL do without display and sound card. It must come before the desktop starts SDL.
struct NoDevices {
    explicit NoDevices(const char* audioDriver = "dummy") {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
    }
};

}  // namespace malasuerte
