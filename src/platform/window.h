#pragma once

#include "platform/painter.h"

namespace malasuerte {

struct WindowOptions {
    int width = 1136;
    int height = 640;
    bool fullscreen = false;
    Size fitted = canvas.size;  ///< what is always wholly in view
};

/// Reads "WxH" into the options' size, or says what is wrong with it.
std::string readWindowSize(const std::string& text, WindowOptions& window);

/// The video system, for as long as it lives. Without a display it refuses to start, unless a video driver was chosen
/// on purpose (SDL_VIDEODRIVER), as for drawing off screen.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
};

class Window {
public:
    Window(Desktop& desktop, const WindowOptions& options);

    void show(const Frame& frame);
    /// Draws a frame and hands back its pixels instead of showing them.
    Surface capture(const Frame& frame);

    /// In the units of mouse events, which on a dense screen are not pixels.
    Size size() const;
    Textures& textures() { return painter_.textures(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    Display display_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Painter painter_;
};

}  // namespace malasuerte
