/*
 * Builds the options screen and the choice of language, both on the shared side screen that leads
 * back to the menu. The sliders and buttons change the game's state through handlers that run
 * after the building function has returned, so these hold the game or the screen by reference and
 * small values by copy. A restart goes through confirmRestart() and happens only on its OK button.
 */
#include "engine/controls.h"
#include "frontend/side_screen.h"

namespace malasuerte {
namespace {

constexpr Size buttonSize{180, 44};

ButtonStyle buttonStyle(double fontSize) {
    return {picturePath("Cboton.png"), {fuente(fontSize), {160, 207, 250}}};
}

void button(Screen& screen, Point corner, const std::string& label, double fontSize, Action act) {
    addButton(screen.content(), topLeft(corner.x, corner.y, buttonSize.width, buttonSize.height), label,
              buttonStyle(fontSize), std::move(act));
}

// The slider works in hundredths while the state holds fractions: 0.5 is shown as 50 and comes
// back as 50 / 100.0, where a whole-number division would give 0. `store` is the setter of the one
// volume that this slider controls.
void volumeSlider(Screen& screen, double top, double volume, void (Estado::*store)(double)) {
    const SliderStyle style{
        picturePath("Criel.png"), picturePath("Clleno.png"), picturePath("Cperilla.png"), 12, {28, 28}};
    addSlider(screen.content(), topLeft(196, top, 188, 32), volume * 100, style,
              [&game = screen.game, store](int value) {
                  (game.estado.*store)(value / 100.0);
                  game.applyVolumes();
              });
}

/// Asks before the restart. Nothing under the alert takes touches until it is answered.
void confirmRestart(Screen& screen) {
    Game& game = screen.game;
    constexpr Colour ink{64, 42, 18};
    const Object alert = screen.content().group();
    // Added first, so it lies over the screen but under the alert's own picture and buttons.
    alert.rectangle(backdrop, black).set({.alpha = 0.6}).stopsTouch();
    alert.picture(picturePath("Caviso.png"), centred(240, 160, 320, 190));
    alert.text(game.text(Text::reiniciar), {fuente(26), ink}, {240, 99});
    alert.text(game.text(Text::eliminar), {fuente(18), ink, 260, Align::Centre}, {240, 149});
    addButton(alert, centred(171, 211, 128, 38), game.text(Text::cancelar), buttonStyle(18),
              [alert] { alert.remove(); });
    // `game` is itself a reference, so capturing it by reference binds the Game and not the local
    // name, and the handler may outlive this function.
    addButton(alert, centred(309, 211, 128, 38), "OK", buttonStyle(18), [alert, &game] {
        alert.remove();
        game.reiniciarjuego();
    });
}

}  // namespace

void E000OPCIONES(Screen& screen) {
    Game& game = screen.game;
    openSideScreen(screen, "E000OPCIONES.jpg");
    if (game.estado.idioma() != Language::en) screen.text(Text::opcion, {fuente(22), white, 390}, {390, 70});
    screen.text(Text::musica, {fuente(30), white, 390}, {230, 104});
    volumeSlider(screen, 88, game.estado.vmusica(), &Estado::setVmusica);
    screen.text(Text::sonidos, {fuente(30), white, 390}, {230, 153.25});
    volumeSlider(screen, 138, game.estado.vsonido(), &Estado::setVsonido);
    button(screen, {150, 190}, game.text(Text::sidioma), 18,
           [&game] { game.changeScene(Scene::E000IDIOMAS, Transition::moveFromRight); });
    button(screen, {150, 245}, game.text(Text::reiniciar), 18, [&screen] { confirmRestart(screen); });
}

void E000IDIOMAS(Screen& screen) {
    openSideScreen(screen, "E00FONDO.jpg");
    const auto offer = [&screen](double top, const std::string& label, Language language) {
        button(screen, {151.25, top}, label, 24, [&game = screen.game, language] {
            // Set before the change of scene, so that the menu is built when the new language is
            // already in the state.
            game.estado.setIdioma(language);
            game.changeScene(Scene::E000MENU);
        });
    };
    offer(26.25, "English", Language::en);
    offer(84.5, "Castellano", Language::es);
}

}  // namespace malasuerte
