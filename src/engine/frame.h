#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace malasuerte {

enum class Blend { Normal, Add, Screen };

struct Font {
    std::string name;
    double size = 0;  ///< the em, in canvas units

    double lineHeight() const { return size * 1.12; }
    bool operator==(const Font&) const = default;
};

struct Picture {
    std::string file;
    Box part = topLeft(0, 0, 1, 1);  ///< as fractions of the whole picture
    Blend blend = Blend::Normal;
    double desaturation = 0;
    double wobble = 0;  ///< amplitude in canvas units
    double wobblePhase = 0;
    bool soft = false;  ///< part of a cloud, which has no detail that a coarser drawing would lose

    bool operator==(const Picture&) const = default;
};

struct Fill {
    double cornerRadius = 0;

    bool operator==(const Fill&) const = default;
};

struct TextLine {
    std::string text;
    Font font;

    bool operator==(const TextLine&) const = default;
};

/// The shapes from here to the next `EndLayer` are drawn apart, cut to this shape's box and laid down as one, so that
/// a fading screen does not show through its own pictures. Layers do not nest.
struct BeginLayer {
    bool operator==(const BeginLayer&) const = default;
};

struct EndLayer {
    bool operator==(const EndLayer&) const = default;
};

/// One thing to draw: a box of `size` centred on the origin of `transform`.
struct Shape {
    std::variant<Picture, Fill, TextLine, BeginLayer, EndLayer> content;
    Transform transform;
    Size size;
    Colour colour = white;
    double alpha = 1;

    bool operator==(const Shape&) const = default;
};

/// Everything on the screen at one moment, bottom first. Equal frames look the same.
using Frame = std::vector<Shape>;

}  // namespace malasuerte
