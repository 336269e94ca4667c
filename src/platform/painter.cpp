/*
 * Paints a frame, shape by shape in order, onto an SDL renderer of any size. view_ maps canvas
 * units to output pixels and is rebuilt only when the output size changes. Pictures, text, clouds
 * and faded layers all end in drawGrid, which maps a texture onto a mesh of triangles, while plain
 * fills build their own. Runs of soft pictures are first gathered in a texture of their own, and
 * layers that are partly transparent in another. Whether the renderer accepts custom blend modes
 * is found out once, in the constructor, and decides how colours are prepared and blended from
 * then on.
 */
#include "platform/painter.h"

#include <algorithm>
#include <utility>

namespace malasuerte {
namespace {

// Output pixels per canvas unit from which the textures are asked for in their doubled form.
constexpr double doubledFromScale = 1.6;

SDL_BlendMode premultipliedMode(Blend blend) {
    // Added light hides nothing, so it leaves the alpha of a cloud as it is.
    if (blend == Blend::Add)
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Colours arrive already multiplied by their alpha, hence the source factor of one. Screening
    // a half-bright source over a half-bright pixel gives 0.5 + 0.5 * (1 - 0.5) = 0.75, so the
    // result never passes full brightness.
    return SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE,
        blend == Blend::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL's software renderer has only its own modes. Pale smoke and water look much the same blended as screened.
SDL_BlendMode plainMode(Blend blend) {
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool isOpaque(SDL_Texture* texture) {
    // Judged by the pixel format alone: a picture stored with an alpha channel counts as not
    // opaque even if no pixel is transparent.
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    return !SDL_ISPIXELFORMAT_ALPHA(format);
}

/// A picture that does not show does not break a cloud in two.
bool joinsCloud(const Shape& shape) {
    const auto* picture = std::get_if<Picture>(&shape.content);
    return picture && (picture->soft || shape.alpha == 0);
}

SDL_FPoint toSdl(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

}  // namespace

// The smaller ratio wins, so that the fitted size is wholly visible: 960 by 640 in an area of 1920
// by 1080 gives 1.6875, not 2. The canvas centre goes to the middle of the area, and the corner is
// rounded so that the canvas begins on a whole pixel.
Transform letterbox(Size area, Size fitted) {
    const double scale = std::min(area.width / fitted.width, area.height / fitted.height);
    const Point corner = Point{area.width, area.height} * 0.5 - canvas.centre * scale;
    return Transform::placing({std::round(corner.x), std::round(corner.y)}, 0, scale, scale);
}

Painter::Painter(SDL_Renderer* renderer, Desktop& desktop, Size fitted)
    : renderer_(renderer),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer, premultipliedMode(Blend::Screen)) == 0),
      textures_(renderer, desktop, premultiplied_),
      fitted_(fitted) {
    SDL_SetRenderDrawBlendMode(renderer_, premultiplied_ ? premultipliedMode(Blend::Normal) : SDL_BLENDMODE_BLEND);
}

void Painter::draw(const Frame& frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (const Size output{static_cast<double>(width), static_cast<double>(height)}; output != output_) {
        output_ = output;
        view_ = letterbox(output, fitted_);
        backdrop_ = pixelsOf(Transform::placing(backdrop.centre), backdrop.size);
        doubled_ = view_.across.x >= doubledFromScale;
        // The layer has the size of the output and must be made anew. The cloud is measured in
        // canvas units and can stay.
        layer_.reset();
    }
    textures_.prepare(frame, doubled_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing ignores the clip rectangle, so the margins around the picture turn black too. The
    // clip then keeps shapes out of them.
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &backdrop_);
    for (auto shape = frame.begin(); shape != frame.end();) {
        // A cloud starts only at a picture that shows, though invisible ones may follow within it.
        // When the first shape does not join, the search ends where it began and the shape is
        // drawn by itself below.
        const auto cloudEnd =
            premultiplied_ && shape->alpha > 0 ? std::find_if_not(shape, frame.end(), joinsCloud) : shape;
        if (cloudEnd != shape) {
            drawCloud({shape, cloudEnd});
            shape = cloudEnd;
        } else {
            std::visit([&](const auto& content) { draw(*shape, content); }, shape->content);
            ++shape;
        }
    }
    textures_.endFrame();
}

/// Dozens of large particles cover the same pixels, so they are piled up at one pixel to the canvas unit and laid on
/// the screen once.
void Painter::drawCloud(std::span<const Shape> shapes) {
    if (!cloud_) {
        cloud_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       static_cast<int>(backdrop.size.width), static_cast<int>(backdrop.size.height)));
    }
    // A cloud may lie inside a faded layer, so the target to return to is not necessarily the
    // screen.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    // For the time being, the top left corner of the backdrop is pixel (0, 0) and one unit is one
    // pixel, so the ordinary picture drawing can be used unchanged.
    const Transform view = std::exchange(view_, Transform::placing({-backdrop.left(), -backdrop.top()}));
    SDL_SetRenderTarget(renderer_, cloud_.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    for (const Shape& shape : shapes) draw(shape, std::get<Picture>(shape.content));

    // The view has to be back before the cloud is laid down, because the function below places it
    // through view_.
    view_ = view;
    SDL_SetRenderTarget(renderer_, target);
    // Switching to another target texture drops the clip rectangle, so it is set again by hand.
    SDL_RenderSetClipRect(renderer_, &clip);
    drawGrid(cloud_.get(), {}, {}, 1, [this](Point unit) {
        return view_({backdrop.left() + unit.x * backdrop.size.width, backdrop.top() + unit.y * backdrop.size.height});
    });
}

void Painter::draw(const Shape& shape, const Picture& picture) {
    SDL_Texture* texture = textures_.picture(picture, doubled_);
    const Transform transform = view_ * shape.transform;
    constexpr int wobbleCells = 16;
    // A ripple needs points inside the picture to bend it: 16 cells a side make 289 vertices and
    // 512 triangles. A still picture needs only its four corners.
    drawGrid(texture, shape, picture, picture.wobble > 0 ? wobbleCells : 1, [&](Point unit) {
        const Point ripple{std::sin(picture.wobblePhase + 11 * unit.y), std::cos(picture.wobblePhase + 9 * unit.x)};
        // The ripple is added before the transform, so it grows and turns with the picture. Each
        // point strays by at most picture.wobble along each axis.
        return transform(Point{(unit.x - 0.5) * shape.size.width, (unit.y - 0.5) * shape.size.height} +
                         ripple * picture.wobble);
    });
}

// The line's texture is rendered at its final pixel size, so only the origin goes through view_
// and the letters are not scaled a second time.
void Painter::draw(const Shape& shape, const TextLine& line) {
    // Most of a hint list is out of sight.
    if (std::abs(shape.transform.origin.y - backdrop.centre.y) > backdrop.size.height / 2 + shape.size.height) return;
    // Size 18 at 1.5 pixels to the unit is rendered at 27 pixels. The lower limit of 1 keeps a
    // tiny window from asking for a font of size 0.
    const int pixels = std::max(static_cast<int>(std::lround(line.font.size * view_.across.x)), 1);
    const Textures::Entry& text = textures_.text(line, pixels);
    // One texel to one pixel, on whole pixels, unless the text itself is scaled.
    Transform transform = shape.transform;
    const Point corner = view_(transform.origin) - Point{text.size.width, text.size.height} * 0.5;
    // Moves the text by the fraction its corner is off: a corner at 100.3 shifts it by -0.3.
    transform.origin = view_(transform.origin) + Point{std::round(corner.x), std::round(corner.y)} - corner;
    drawGrid(text.texture.get(), shape, {}, 1, [&](Point unit) {
        return transform({(unit.x - 0.5) * text.size.width, (unit.y - 0.5) * text.size.height});
    });
}

void Painter::draw(const Shape& shape, const Fill& fill) {
    // A rounded corner is drawn with seven points, a square one with a single point.
    const int arcSteps = fill.cornerRadius > 0 ? 6 : 0;
    const Transform transform = view_ * shape.transform;
    const Point inner{shape.size.width / 2 - fill.cornerRadius, shape.size.height / 2 - fill.cornerRadius};
    const Point corners[] = {{inner.x, -inner.y}, inner, {-inner.x, inner.y}, inner * -1};
    vertices_.clear();
    indices_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= arcSteps; ++step) {
            // The lower limit of 1 avoids dividing zero by zero for square corners.
            const double heading = 90.0 * corner + 90.0 * step / std::max(arcSteps, 1);
            vertices_.push_back(
                {toSdl(transform(corners[corner] + towards(heading) * fill.cornerRadius)), colourOf(shape), {}});
        }
    }
    // The outline is convex, so a fan from its first point fills it: 4 points give the triangles 0
    // 1 2 and 0 2 3, and 28 points give 26.
    for (int i = 2; i < std::ssize(vertices_); ++i) indices_.insert(indices_.end(), {0, i - 1, i});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// An opaque layer is only a clip rectangle, and its shapes go straight to the current target. A
// fainter one is collected in a texture, so that its shapes fade as one picture and do not show
// through each other. There is one clip_ and one layerAlpha_, so a layer must end before the next
// begins.
void Painter::draw(const Shape& shape, const BeginLayer&) {
    const SDL_Rect box = pixelsOf(shape.transform, shape.size);
    // An empty rectangle would switch clipping off.
    if (!SDL_IntersectRect(&box, &backdrop_, &clip_)) clip_ = {-1, -1, 1, 1};
    layerAlpha_ = shape.alpha;
    if (layerAlpha_ < 1) {
        if (!layer_) {
            layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                           static_cast<int>(output_.width), static_cast<int>(output_.height)));
            // The layer is laid on the screen pixel for pixel, so smoothing has nothing to add.
            SDL_SetTextureScaleMode(layer_.get(), SDL_ScaleModeNearest);
        }
        SDL_SetRenderTarget(renderer_, layer_.get());
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void Painter::draw(const Shape&, const EndLayer&) {
    if (layerAlpha_ < 1) {
        SDL_SetRenderTarget(renderer_, nullptr);
        // The layer's texture is black outside its box, and without the clip that black would
        // darken the rest of the screen.
        SDL_RenderSetClipRect(renderer_, &clip_);
        drawGrid(layer_.get(), {.alpha = layerAlpha_}, {}, 1, [this](Point unit) {
            return Point{unit.x * output_.width, unit.y * output_.height};
        });
    }
    SDL_RenderSetClipRect(renderer_, &backdrop_);
}

// `place` turns a point of the unit square into output pixels, and `how.part` selects the matching
// piece of the texture, in fractions of its size. With one cell this is a plain quadrilateral.
void Painter::drawGrid(SDL_Texture* texture, const Shape& shape, const Picture& how, int cells,
                       const std::function<Point(Point)>& place) {
    if (!texture || shape.alpha == 0) return;
    const SDL_Color colour = colourOf(shape);
    vertices_.clear();
    indices_.clear();
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Point unit = Point{static_cast<double>(column), static_cast<double>(row)} * (1.0 / cells);
            const Point source{how.part.left() + unit.x * how.part.size.width,
                               how.part.top() + unit.y * how.part.size.height};
            vertices_.push_back({toSdl(place(unit)), colour, toSdl(source)});
            // Vertices are stored row by row. With 16 cells, row 1 and column 1 is vertex 18 and
            // the one above it is 1, which gives the triangles 0 1 18 and 0 18 17.
            const int here = row * (cells + 1) + column;
            const int above = here - cells - 1;
            if (row > 0 && column > 0)
                indices_.insert(indices_.end(), {above - 1, above, here, above - 1, here, here - 1});
        }
    }
    // A picture that hides everything under it can be copied without blending.
    const bool covers = colour.a == 255 && how.blend == Blend::Normal && isOpaque(texture);
    // The mode belongs to the texture, which other shapes may draw differently, so it is set for
    // each use.
    SDL_SetTextureBlendMode(texture, covers           ? SDL_BLENDMODE_NONE
                                     : premultiplied_ ? premultipliedMode(how.blend)
                                                      : plainMode(how.blend));
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// Only two opposite corners are transformed, so the result describes an upright box. The width
// comes from the rounded edges, so that boxes sharing an edge meet: 10.4 to 20.6 becomes 10 to 21,
// a width of 11.
SDL_Rect Painter::pixelsOf(const Transform& transform, Size size) const {
    const Point half{size.width / 2, size.height / 2};
    const Point from = view_(transform(half * -1));
    const Point to = view_(transform(half));
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
}

SDL_Color Painter::colourOf(const Shape& shape) const {
    // At an alpha of 0.5 a red of 200 becomes 100 when premultiplied and stays 200 otherwise; the
    // alpha byte is 128 in both cases.
    const double weight = premultiplied_ ? shape.alpha : 1;
    const auto byte = [](double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0))); };
    return {byte(shape.colour.red * weight), byte(shape.colour.green * weight), byte(shape.colour.blue * weight),
            byte(255 * shape.alpha)};
}

}  // namespace malasuerte
