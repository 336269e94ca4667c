#pragma once

#include "engine/stage.h"
#include "platform/window.h"

namespace malasuerte {

/// The one loop: it sleeps until the next event, timer or animation frame, and draws only when the picture changed.
class EventLoop {
public:
    EventLoop(Window& window, Stage& stage, std::function<void(SystemEvent)> listener);

    /// Until the window is closed or the process is asked to end.
    void run();
    /// One turn of the loop, which sleeps no longer than `patience`. False once the application has exited.
    bool turn(std::optional<Ms> patience = std::nullopt);
    int framesDrawn() const { return framesDrawn_; }

private:
    using Clock = std::chrono::steady_clock;

    void catchUp(std::optional<Ms> planned);
    void handle(const SDL_Event& event);
    void pointer(SDL_FingerID id, Phase phase, Point inWindow);
    void suspend(bool suspended);
    /// How long until a frame that is being held back may be drawn.
    std::optional<Ms> draw();

    Window& window_;
    Stage& stage_;
    std::function<void(SystemEvent)> listener_;
    Clock::time_point clock_ = Clock::now();
    Clock::time_point lastDrawn_;
    std::optional<Frame> shown_;
    std::optional<SDL_FingerID> pointer_;
    Point pointerAt_;
    int framesDrawn_ = 0;
    bool suspended_ = false;
    bool running_ = true;
};

/// From now on SIGINT, SIGTERM and SIGHUP close the game as the window's close button does.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    SDL_Thread* watcher_;
};

}  // namespace malasuerte
