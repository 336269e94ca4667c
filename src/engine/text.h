#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

namespace malasuerte {

enum class Align { Left, Centre };

struct TextStyle {
    Font font;
    Colour colour = white;
    double width = 0;  ///< of the text box; 0 for one line as wide as its text
    Align align = Align::Left;
};

/// A text broken into lines, each with its box around the centre of the whole.
struct Paragraph {
    struct Line {
        std::string text;
        Box box;
    };

    std::string text;
    TextStyle style;
    std::vector<Line> lines;
    Size size;
};

Paragraph layOut(Platform& platform, const std::string& text, const TextStyle& style);

}  // namespace malasuerte
