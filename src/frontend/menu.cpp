/*
 * Builds the title, the menu and two of the screens behind it, and gives their controls something
 * to do when tapped. The menu's controls either lead to another scene through choice(), which
 * animates them away, or hand a web address to the platform through opens(). The first menu row
 * leads to the scene held in the game's state, and that scene also decides its label.
 */
#include "frontend/links.h"
#include "frontend/side_screen.h"

namespace malasuerte {
namespace {

/// Makes a tap swell the control away while the next screen comes in.
void choice(Screen& screen, const Object& control, Scene scene) {
    screen.link(control, SBoton, scene).onTap([control] { control.to({.alpha = 0, .scale = 1.5}, 300ms); });
}

void menuRow(Screen& screen, int row, Text label, Scene scene, double labelStart = 568) {
    // Row 1 sits at 115 and starts to move after 300ms, row 3 at 195 after 900ms, so the rows come
    // in one after another.
    const double top = 75 + 40 * row;
    const Ms delay = 300ms * row;
    screen.picture("e000fondo.png", topLeft(568, top, 334, 33)).pivotAt(pivot::topLeft).to({.x = 188.75}, 300ms, delay);
    const Object text = screen.text(label, {fuente(30), white, 390}, {}).pivotAt(pivot::topLeft);
    choice(screen, text.set({.x = labelStart, .y = top}).to({.x = 300}, 300ms, delay), scene);
}

void opens(Screen& screen, const Object& control, const std::string& address) {
    // The address is copied, because the caller's string may be a temporary that is gone by the
    // time of the tap.
    control.stopsTouch().onTap([&screen, address] { screen.game.platform.openAddress(address); });
}

}  // namespace

void E000TITULO(Screen& screen) {
    screen.link(screen.picture("E000TITULO.jpg", backdrop), SBoton, Scene::E000MENU);
    const Object prompt = screen.text(Text::t001a, {condensed(22), {206, 177, 248}}, {240, 265});
    // Out for 1500ms, then back in for 1000ms: together they fill the 2500ms period, so the prompt
    // is whole again when the next round begins.
    screen.every(2500ms, [prompt] { prompt.fadeOut(1500ms).fadeIn(1000ms, 1500ms); });
}

void E000MENU(Screen& screen) {
    screen.game.hud.ocultarhud();
    screen.picture("E000MENU.jpg", backdrop).tint({239, 230, 216});
    screen.picture("e000logo.png", topLeft(0, 600, 266, 134)).pivotAt(pivot::topLeft).to({.y = 180}, 500ms, 300ms);

    const Scene escena = screen.game.estado.escena();
    menuRow(screen, 1, escena == Scene::EINTRO ? Text::nuevo : Text::continuar, escena);
    menuRow(screen, 2, Text::opciones, Scene::E000OPCIONES);
    menuRow(screen, 3, Text::ayuda, Scene::E000JUEGOS, 540);

    opens(screen, screen.picture("e000barra.png", centred(239.25, 309.62, 567, 19)), links::webSite);
    opens(screen, screen.picture("e000rate.png", centred(390, 276.12, 86, 33)),
          links::storeAddress("rate", links::thisGame));
    choice(screen, screen.picture("e000info.png", centred(460, 277, 30, 30)), Scene::E000CREDITOS);
}

void E000CREDITOS(Screen& screen) {
    openSideScreen(screen, "E000CREDITOS.jpg");
}

void E000JUEGOS(Screen& screen) {
    openSideScreen(screen, "E000JUEGOS.jpg");
    const std::array posters{centred(252, 145, 230, 114), centred(125, 262, 212, 114), centred(353, 262, 212, 114)};
    // Poster and game are paired by index, so `otherGames` needs at least as many entries as there
    // are posters.
    for (std::size_t i = 0; i < posters.size(); ++i) {
        opens(screen, screen.hotspot("poster", posters[i]), links::storeAddress("show", links::otherGames[i]));
    }
}

}  // namespace malasuerte
