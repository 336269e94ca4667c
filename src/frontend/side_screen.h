#pragma once

#include "shell/screen.h"

namespace malasuerte {

/// Begins a screen from which a tap anywhere but on a control returns to the menu. The arrow only says so.
inline void openSideScreen(Screen& screen, const std::string& background) {
    screen.link(screen.picture(background, backdrop), SBoton, Scene::E000MENU);
    screen.picture("Batras.png", buttonAt(4, 4));
}

}  // namespace malasuerte
