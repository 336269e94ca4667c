/*
 * Drives the whole game from one thread: each turn draws if needed, sleeps, moves the timeline on
 * and then handles the waiting events. Mouse and fingers are merged into a single pointer before
 * they reach the stage, in canvas coordinates. Suspending stops the drawing, slows the timers and
 * cancels a touch in progress. The picture last shown is remembered, and forgetting it is how
 * other steps ask for a repaint. Signals reach the loop as ordinary quit events, pushed by a
 * helper thread.
 */
#include "platform/event_loop.h"

#include <semaphore.h>

#include <algorithm>
#include <csignal>

namespace malasuerte {
namespace {

constexpr SDL_FingerID mouse = -1;
/// A little under a frame, so that a wake-up a moment early does not put the frame off.
constexpr Ms shortestFrame = Timeline::frameTime - 4ms;

// An empty optional means no limit, yet it compares as less than any time, so std::min alone would
// pick it as the sooner.
std::optional<Ms> sooner(std::optional<Ms> a, std::optional<Ms> b) {
    return a && b ? std::min(a, b) : a ? a : b;
}

/// A signal handler may post a semaphore and little else; a thread turns that into an event, which wakes the loop.
sem_t signalled;

}  // namespace

EventLoop::EventLoop(Window& window, Stage& stage, std::function<void(SystemEvent)> listener)
    : window_(window), stage_(stage), listener_(std::move(listener)) {}

void EventLoop::run() {
    while (turn()) {
    }
}

bool EventLoop::turn(std::optional<Ms> patience) {
    const std::optional<Ms> heldBack = draw();
    std::optional<Ms> sleep = stage_.timeline.idleTime();
    // In the background, timers are served at most about once a second: a wait of 16 ms becomes
    // 1000 ms.
    if (sleep && suspended_) sleep = std::max<Ms>(*sleep, 1s);
    // The time that drawing took has already passed.
    if (sleep) sleep = std::max(*sleep - std::chrono::floor<Ms>(Clock::now() - clock_), 0ms);
    sleep = sooner(sooner(sleep, heldBack), patience);

    SDL_Event event;
    // A timeout of -1 waits for an event without limit, which happens when no timer, held frame or
    // patience sets one.
    bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(sleep.value_or(-1ms).count())) != 0;
    // The timeline is brought up to the present first, so that the events below are handled at the
    // time they arrive rather than at the time the sleep began.
    catchUp(sleep);
    for (; pending && running_; pending = SDL_PollEvent(&event) != 0) handle(event);
    return running_;
}

/// After the machine itself has slept, the game does not replay the hours in between.
void EventLoop::catchUp(std::optional<Ms> planned) {
    const Ms elapsed = std::chrono::floor<Ms>(Clock::now() - clock_);
    // Only whole milliseconds are taken off, and the rest counts in the next turn: after 16.7 ms
    // the timeline moves by 16 and 0.7 stays.
    clock_ += elapsed;
    // With 500 ms planned and two hours gone, the timeline moves by 1500 ms.
    stage_.timeline.advance(planned ? std::min<Ms>(elapsed, *planned + 1s) : elapsed);
}

void EventLoop::handle(const SDL_Event& event) {
    // Half a pixel is added to point at the middle of the pixel instead of its corner.
    const auto mouseAt = [](int x, int y) { return Point{x + 0.5, y + 0.5}; };
    const auto finger = [&](Phase phase) {
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad
        const Size size = window_.size();
        // SDL gives finger positions as fractions of the window, from 0 to 1.
        pointer(event.tfinger.fingerId, phase, {event.tfinger.x * size.width, event.tfinger.y * size.height});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer(mouse, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended,
                    mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: pointer(mouse, Phase::Moved, mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN: finger(Phase::Began); break;
        case SDL_FINGERMOTION: finger(Phase::Moved); break;
        case SDL_FINGERUP: finger(Phase::Ended); break;
        case SDL_APP_WILLENTERBACKGROUND: suspend(true); break;
        case SDL_APP_DIDENTERFOREGROUND: suspend(false); break;
        // A device reset loses the textures as well, so they are dropped before the repaint that
        // both events need.
        case SDL_RENDER_DEVICE_RESET: window_.textures().clear(); [[fallthrough]];
        case SDL_RENDER_TARGETS_RESET: shown_.reset(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: suspend(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: suspend(false); [[fallthrough]];
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.reset(); break;
                default: break;
            }
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // This also ends the loop over pending events in turn(), so events queued behind the
            // quit are not handled.
            running_ = false;
            listener_(SystemEvent::applicationExit);
            break;
        default: break;
    }
}

/// One touch at a time: whichever finger or button went down first has it until it lifts.
void EventLoop::pointer(SDL_FingerID id, Phase phase, Point inWindow) {
    if (phase == Phase::Began && !pointer_) pointer_ = id;
    // A mouse that moves with no button down stops here, since no pointer is held.
    if (pointer_ != id) return;
    if (phase == Phase::Ended || phase == Phase::Cancelled) pointer_.reset();
    pointerAt_ = inWindow;
    stage_.touch(phase, letterbox(window_.size()).undo(inWindow));
}

void EventLoop::suspend(bool suspended) {
    // Minimizing and hiding may both be reported for one action; the listener hears of it once.
    if (suspended == suspended_) return;
    suspended_ = suspended;
    shown_.reset();
    // The release may never arrive once the window is away, so the touch is ended here, at its
    // last known place.
    if (pointer_) pointer(*pointer_, Phase::Cancelled, pointerAt_);
    listener_(suspended ? SystemEvent::applicationSuspend : SystemEvent::applicationResume);
}

std::optional<Ms> EventLoop::draw() {
    if (suspended_) return std::nullopt;
    Frame frame = stage_.frame();
    if (frame == shown_) return std::nullopt;
    const Clock::time_point now = Clock::now();
    // Rounded up, because a remainder of 0.4 ms rounded down to 0 would make the loop spin. The
    // frame is not recorded as shown, so the next turn tries again.
    if (now < lastDrawn_ + shortestFrame) return std::chrono::ceil<Ms>(lastDrawn_ + shortestFrame - now);
    window_.show(frame);
    shown_ = std::move(frame);
    lastDrawn_ = now;
    ++framesDrawn_;
    return std::nullopt;
}

QuitSignals::QuitSignals() {
    // The semaphore must exist before a handler that posts it is installed.
    sem_init(&signalled, 0, 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { sem_post(&signalled); });
    // A console that has gone away must not take an unsaved game with it.
    std::signal(SIGPIPE, SIG_IGN);
    const auto watch = [](void*) {
        // A signal can interrupt the wait itself, which then fails and has to be repeated.
        while (sem_wait(&signalled) != 0) {
        }
        SDL_Event quit{.type = SDL_QUIT};
        return SDL_PushEvent(&quit);
    };
    watcher_ = SDL_CreateThread(watch, "signals", nullptr);
}

QuitSignals::~QuitSignals() {
    // Wakes the watcher if no signal ever came; without this the wait for the thread would not
    // end.
    sem_post(&signalled);
    SDL_WaitThread(watcher_, nullptr);
}

}  // namespace malasuerte
