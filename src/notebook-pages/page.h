#pragma once

#include "shell/screen.h"

namespace malasuerte {

/// Begins a notebook page: the HUD is never seen in the notebook.
inline Object openPage(Screen& screen, const std::string& background) {
    screen.game.hud.ocultarhud();
    return screen.picture(background, backdrop);
}

/// An area that turns to another page.
inline Object turnsTo(Screen& screen, const Box& area, Scene page, Transition transition) {
    return screen.link(screen.hotspot(nameOf(page), area), slibreta, page, transition);
}

inline void backButton(Screen& screen, Scene parent = Scene::E000INDICE, const Box& box = buttonAt(427, 0)) {
    screen.link(screen.picture("Batras.png", box).stopsTouch(), SBoton, parent);
}

constexpr double scrollFriction = 0.972;

}  // namespace malasuerte
