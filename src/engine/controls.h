#pragma once

#include "engine/object.h"

namespace malasuerte {

struct ButtonStyle {
    std::string picture;
    TextStyle label;
    Colour pressed = white;
};

/// A push button: it holds the touch that lands on it, and acts if the finger also lifts on it.
void addButton(const Object& parent, const Box& box, const std::string& label, const ButtonStyle& style, Action act);

struct SliderStyle {
    std::string rail;
    std::string filled;  ///< the rail again, shown up to the knob
    std::string knob;
    double railHeight = 0;
    Size knobSize;
};

/// A horizontal slider over the whole numbers from 0 to 100, which reports every change.
void addSlider(const Object& parent, const Box& box, double value, const SliderStyle& style,
               std::function<void(int)> changed);

}  // namespace malasuerte
