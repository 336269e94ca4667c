#pragma once

#include <span>

#include "platform/textures.h"

namespace malasuerte {

/// Centres the canvas in an area, at the largest scale at which `fitted` is wholly in view.
Transform letterbox(Size area, Size fitted = canvas.size);

/// Draws frames with an SDL renderer.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Desktop& desktop, Size fitted);

    void draw(const Frame& frame);
    Textures& textures() { return textures_; }

private:
    void drawCloud(std::span<const Shape> shapes);
    void draw(const Shape& shape, const Picture& picture);
    void draw(const Shape& shape, const Fill& fill);
    void draw(const Shape& shape, const TextLine& line);
    void draw(const Shape& shape, const BeginLayer&);
    void draw(const Shape& shape, const EndLayer&);

    /// Draws a texture over a grid of cells in window pixels; `place` says where each point of the unit square goes.
    void drawGrid(SDL_Texture* texture, const Shape& shape, const Picture& how, int cells,
                  const std::function<Point(Point)>& place);
    SDL_Rect pixelsOf(const Transform& transform, Size size) const;
    SDL_Color colourOf(const Shape& shape) const;

    SDL_Renderer* renderer_;
    bool premultiplied_;
    Textures textures_;
    Size fitted_;
    Transform view_;
    bool doubled_ = false;
    Size output_;
    SDL_Rect backdrop_{};
    SDL_Rect clip_{};
    Texture layer_;
    Texture cloud_;
    double layerAlpha_ = 1;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace malasuerte
