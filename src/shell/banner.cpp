/*
 * Draws a message as a band and a text that start out transparent and fade in and out together.
 */
#include "shell/banner.h"

#include "shell/style.h"

namespace malasuerte {

Banner::Banner(const Object& parent, double fontSize)
    : band_(parent.rectangle(centred(240, 0, 600, 250), black).transparent()),
      text_(parent.text("", {fuente(fontSize), {88, 251, 76}, 370, Align::Centre}, {240, 64}).transparent()) {}

void Banner::show(const std::string& message, Ms stay) const {
    // Transitions are cancelled first so that an earlier message's pending fade-out does not hide
    // this one.
    band_.cancelTransitions().to({.alpha = 0.7}, 200ms).fadeOut(500ms, stay);
    text_.setText(message).cancelTransitions().fadeIn(200ms).fadeOut(500ms, stay);
}

void Banner::clear() const {
    band_.cancelTransitions().transparent();
    text_.cancelTransitions().transparent();
}

}  // namespace malasuerte
