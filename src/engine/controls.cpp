/*
 * Makes buttons and sliders out of pictures, text and touch handlers. Both route their touches
 * through one helper, which passes on a touch only if it began on the control, and then up to its
 * end, so neither has to deal with strays.
 */
#include "engine/controls.h"

#include <algorithm>
#include <utility>

namespace malasuerte {
namespace {

/// `follow` sees only touches that began on the control; the others are just kept from what lies below.
void holdTouches(const Object& control, std::function<void(const Touch&)> follow) {
    control.onTouch([control, follow = std::move(follow), held = std::make_shared<bool>()](const Touch& touch) {
        if (touch.phase == Phase::Began) control.captureTouch();
        // Began sets the flag, Moved keeps it, and Ended or Cancelled clears it. The old value
        // lets the final touch through: on Ended, held is already false but wasHeld is true. A
        // finger that slides in from elsewhere finds both false.
        const bool wasHeld =
            std::exchange(*held, touch.phase == Phase::Began || (*held && touch.phase == Phase::Moved));
        if (wasHeld || *held) follow(touch);
        return true;
    });
}

}  // namespace

void addButton(const Object& parent, const Box& box, const std::string& label, const ButtonStyle& style, Action act) {
    const Object plate = parent.picture(style.picture, box);
    const Object text = parent.text(label, style.label, box.centre);
    holdTouches(plate, [=, act = std::move(act)](const Touch& touch) {
        const bool inside = box.contains(touch.at);
        const bool pressed = inside && (touch.phase == Phase::Began || touch.phase == Phase::Moved);
        text.tint(pressed ? style.pressed : style.label.colour);
        plate.tint(pressed ? Colour{200, 200, 200} : white);
        if (inside && touch.phase == Phase::Ended) act();
    });
}

void addSlider(const Object& parent, const Box& box, double value, const SliderStyle& style,
               std::function<void(int)> changed) {
    const Box rail{box.centre, {box.size.width, style.railHeight}};
    parent.picture(style.rail, rail);
    const Object filled = parent.picture(style.filled, rail);
    const Object knob = parent.picture(style.knob, {box.centre, style.knobSize});
    // The knob stays within the box, so its centre travels less than the full width: with a box of
    // 200 and a knob of 20, start is 10 from the left edge, travel is 180, and the value 50 lands
    // at 100. The box must be wider than the knob, as travel is a divisor below.
    const double start = box.left() + style.knobSize.width / 2;
    const double travel = box.size.width - style.knobSize.width;

    const auto show = [=](double shown) {
        knob.set({.x = start + travel * shown / 100});
        const double width = knob.x() - rail.left();
        // The picture is cut by the same share as the box it fills, so it is uncovered and not
        // squeezed.
        filled.crop(topLeft(0, 0, width / rail.size.width, 1),
                    topLeft(rail.left(), rail.top(), width, rail.size.height));
    };
    show(value);
    holdTouches(parent.hotspot("slider", box), [=, changed = std::move(changed)](const Touch& touch) {
        if (touch.phase == Phase::Cancelled) return;
        const double wanted = std::clamp(std::round((touch.at.x - start) / travel * 100), 0.0, 100.0);
        show(wanted);
        changed(static_cast<int>(wanted));
    });
}

}  // namespace malasuerte
