/*
 * Starts SDL's video system, opens the window with its renderer, and passes frames to the painter.
 * Window's members are built in the order display, window, renderer, painter, each needing the one
 * before, and are destroyed in reverse, so textures go before the renderer that made them. show()
 * and capture() draw alike and differ in whether the result is presented or read back.
 */
#include "platform/window.h"

#include <SDL_image.h>

#include <charconv>

namespace malasuerte {
namespace {

SDL_Window* openWindow(const WindowOptions& options) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto open = [&](Uint32 more) {
        return SDL_CreateWindow("Malasuerte", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags | more);
    };
    // Asking for OpenGL at once spares the renderer closing the window and opening another.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    // Without OpenGL a plain window will do, and SDL picks another renderer for it.
    if (!window) window = open(0);
    require(window != nullptr, "open a window");
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    require(renderer != nullptr, "draw in the window");
    return renderer;
}

}  // namespace

std::string readWindowSize(const std::string& text, WindowOptions& window) {
    const char* const end = text.data() + text.size();
    const auto [cross, widthError] = std::from_chars(text.data(), end, window.width);
    // For "800x600" the first number stops at the "x" and the second must use up the rest, so
    // "800x600px" is refused. Reading *cross at the end of the text finds the string's terminating
    // null.
    const bool wellFormed = widthError == std::errc{} && *cross == 'x' && cross + 1 != end &&
                            std::from_chars(cross + 1, end, window.height) == std::from_chars_result{end, {}};
    const auto fits = [](int side) { return side >= 1 && side <= 16384; };
    return wellFormed && fits(window.width) && fits(window.height) ? "" : "expected a size such as 1136x640";
}

Display::Display() {
    // Set before any texture exists, because SDL reads the scale quality when it creates one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Stops SDL from reporting a touch a second time as a mouse event, and the reverse below.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach the display");
    // With no display to be found, the video system falls back on drawing nowhere, and the game would play unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable SDL_VIDEODRIVER.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (!chosen || !*chosen)) {
        // The destructor does not run when a constructor throws, so the video system is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "Cannot open the game's window: there is no display. (To draw without one, choose a "
            "video driver in SDL_VIDEODRIVER.)");
    }
    // SDL turns text input on by itself where there is no on-screen keyboard.
    SDL_StopTextInput();
}

Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Desktop& desktop, const WindowOptions& options)
    : window_(openWindow(options)),
      renderer_(openRenderer(window_.get())),
      painter_(renderer_.get(), desktop, options.fitted) {
    if (const Surface icon{IMG_Load((desktop.assets() / "Graficos/icono@2.png").c_str())})
        SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::show(const Frame& frame) {
    painter_.draw(frame);
    SDL_RenderPresent(renderer_.get());
}

Surface Window::capture(const Frame& frame) {
    painter_.draw(frame);
    int width = 0;
    int height = 0;
    // Output pixels, not window units: at double density a 1136x640 window gives 2272x1280. The
    // pixels are read before any present, after which the back buffer's content is undefined.
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    require(pixels && SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels,
                                           pixels->pitch) == 0,
            "read the window");
    return pixels;
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace malasuerte
