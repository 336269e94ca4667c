/*
 * Tests drawing, input, sound and system settings against a real SDL that runs without a visible
 * desktop. The drawing tests capture a window into a surface and compare single pixels with
 * expected greys. The event tests push SDL events into the queue, turn the loop once, and look at
 * the touches, system events and frame count that result. Time is real here, so waiting for a
 * held-back frame takes an actual delay.
 */
#include <gmock/gmock.h>

#include <SDL_image.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/event_loop.h"
#include "support/headless.h"

namespace malasuerte {
namespace {

using namespace ::testing;

struct Drawing : Test {
    Headless desktop;

    static std::array<int, 3> pixel(const Surface& surface, int x, int y) {
        // Rows are pitch bytes apart, which can be more than three times the width, while pixels
        // within a row are three bytes apart. Nothing checks the range, so x and y must lie inside
        // the surface.
        const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 3 * x;
        return {at[0], at[1], at[2]};
    }
    // Two levels either way allow for rounding when colours are blended or scaled.
    static auto isGrey(int level) { return Each(AllOf(Ge(level - 2), Le(level + 2))); }
    static Shape fill(const Box& box, double level) {
        return {Fill{}, Transform::placing(box.centre), box.size, {level, level, level}};
    }
};

TEST_F(Drawing, TheBackdropFillsTheMarginsAndOnlyBlackShowsBeyond) {
    Window wide(desktop, {800, 320});
    const Surface shot = wide.capture({fill(centred(240, 160, 2000, 2000), 200)});
    // At this height one canvas unit is one pixel. The backdrop is 568 wide, so (800 - 568) / 2 =
    // 116 columns stay black on each side, and the drawn part runs from 116 to 683.
    EXPECT_THAT(pixel(shot, 115, 0), isGrey(0));
    EXPECT_THAT(pixel(shot, 116, 0), isGrey(200));
    EXPECT_THAT(pixel(shot, 683, 319), isGrey(200));
    EXPECT_THAT(pixel(shot, 684, 319), isGrey(0));
}

TEST_F(Drawing, AFadingLayerDoesNotShowThroughItselfWithEitherRenderer) {
    for (const char* driver : {"opengl", "software"}) {
        // The hint is read when a renderer is created, so it has to be set before the window is
        // built.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        Window window(desktop, {480, 320});
        const Shape begin{BeginLayer{}, Transform::placing(backdrop.centre), backdrop.size, white, 0.5};
        const Surface shot =
            window.capture({fill(backdrop, 100), begin, fill(backdrop, 255), fill(canvas, 0), {EndLayer{}}});
        // The layer's black canvas hides its white backdrop first, and the result is then mixed at
        // half strength: 100 * 0.5 + 0 * 0.5 = 50. Fading each shape on its own would let the
        // white through and give about 89.
        EXPECT_THAT(pixel(shot, 240, 160), isGrey(50)) << driver;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
}

TEST_F(Drawing, DoubledPicturesServeFromScale1point6AndAMissingOneIsReportedOnce) {
    const ScratchFolder folder;
    for (const auto& [name, level] : {std::pair{"probe.png", 60}, {"probe@2.png", 180}}) {
        const Surface plain(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
        // The multiplication repeats the level in all three colour bytes, so 60 becomes 0x3C3C3C.
        SDL_FillRect(plain.get(), nullptr, 0x010101U * level);
        IMG_SavePNG(plain.get(), (folder.path() / name).c_str());
    }
    const auto showing = [](const std::string& file) {
        return Shape{Picture{file}, Transform::placing(canvas.centre), canvas.size};
    };
    // The canvas is 320 high, so 511 gives a scale of just under 1.6 and 512 gives exactly 1.6.
    for (const auto& [height, level] : {std::pair{511, 60}, {512, 180}}) {
        Window window(desktop, {1000, height});
        window.textures().preferFolder(folder.path());
        desktop.warnings.clear();
        // The missing picture is drawn here and again in the capture, yet only one warning may
        // result.
        window.show({showing("absent.png")});
        EXPECT_THAT(pixel(window.capture({showing("probe.png"), showing("absent.png")}), 500, 250), isGrey(level));
        EXPECT_THAT(desktop.warnings, ElementsAre(HasSubstr("absent.png")));
    }
}

struct Loop : Drawing {
    // The order of these members matters: the loop is built from the window and the stage, and its
    // callback fills events, so all three must exist before it.
    Window window{desktop, {1136, 640}};
    Stage stage{desktop};
    std::vector<SystemEvent> events;
    EventLoop loop{window, stage, [this](SystemEvent event) { events.push_back(event); }};

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        loop.turn(0ms);
    }
    void windowEvent(Uint8 which) { send({.window = {.type = SDL_WINDOWEVENT, .event = which}}); }
    /// Long enough for a frame that is being held back.
    void idle() {
        SDL_Delay(40);
        loop.turn(0ms);
    }
};

TEST_F(Loop, MouseAndFingersMakeOneTouchAtATimeOnTheCanvas) {
    std::vector<std::tuple<Phase, long, long>> touches;
    stage.root().hotspot("all", backdrop).onTouch([&](const Touch& touch) {
        touches.emplace_back(touch.phase, std::lround(touch.at.x), std::lround(touch.at.y));
        return true;
    });
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}});
    };
    const auto button = [&](Uint32 type) {
        send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 88, .y = 100}});
    };
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 300}});
    // The window shows the backdrop at twice its size, and the canvas starts 44 units in from its
    // left edge. A finger at 0.5 is therefore at 1136 * 0.5 / 2 - 44 = 240, and the mouse at 88 is
    // at 0. While the first finger is down, the second finger and the mouse are ignored.
    finger(SDL_FINGERDOWN, 1, 0.5F);
    finger(SDL_FINGERDOWN, 2, 0.2F);
    button(SDL_MOUSEBUTTONDOWN);
    finger(SDL_FINGERUP, 2, 0.2F);
    finger(SDL_FINGERUP, 1, 0.75F);
    button(SDL_MOUSEBUTTONDOWN);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(touches, ElementsAre(FieldsAre(Phase::Began, 240, 160), FieldsAre(Phase::Ended, 382, 160),
                                     FieldsAre(Phase::Began, 0, 50), FieldsAre(Phase::Cancelled, 0, 50)));
}

TEST_F(Loop, DrawsOnlyWhatChangedAndNothingWhileMinimised) {
    const Object square = stage.root().rectangle(canvas, white);
    idle();
    idle();
    const int frames = loop.framesDrawn();
    idle();
    EXPECT_EQ(loop.framesDrawn(), frames);

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The change made while minimised is not lost: it costs no frame now and exactly one after the
    // window is restored.
    square.hide();
    idle();
    EXPECT_EQ(loop.framesDrawn(), frames);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    idle();
    EXPECT_EQ(loop.framesDrawn(), frames + 1);
    send({.type = SDL_QUIT});
    EXPECT_THAT(events, ElementsAre(SystemEvent::applicationSuspend, SystemEvent::applicationResume,
                                    SystemEvent::applicationExit));
}

TEST(Desktop, WithoutASoundDeviceSoundsStillHaveTheirLength) {
    Headless desktop("no such driver");
    desktop.play("Audio/MetalCerrado.wav", {});
    EXPECT_EQ(desktop.soundLength("Audio/MetalCerrado.wav"), 500ms);
}

TEST(Desktop, SavesUnderTheUsersDataFolderIgnoringSettingsThatAreEmptyOrRelative) {
    const std::string account = getpwuid(getuid())->pw_dir;
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"/data", "/home/someone", "/data"},
        {nullptr, "/home/someone", "/home/someone/.local/share"},
        {"", "/home/someone", "/home/someone/.local/share"},
        {"data", "/home/someone", "/home/someone/.local/share"},
        {"./data", "/home/someone", "/home/someone/.local/share"},
        {nullptr, "", account + "/.local/share"},
        {"", nullptr, account + "/.local/share"},
        {nullptr, "someone", account + "/.local/share"},
    };
    // A null value removes the variable, while an empty string leaves it set but empty. The table
    // tries both.
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    for (const auto& [data, home, folder] : cases) {
        set("XDG_DATA_HOME", data);
        set("HOME", home);
        EXPECT_EQ(userDataFolder(), folder) << (data ? data : "unset") << ", " << (home ? home : "unset");
    }
}

TEST(Desktop, TheLanguageIsTheCodeAlone) {
    setenv("LANG", "es_MX.UTF-8", 1);
    EXPECT_EQ(Headless().language(), "es");
}

}  // namespace
}  // namespace malasuerte
