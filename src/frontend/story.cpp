/*
 * Shows the opening story as two slides of two texts each, EINTRO and then EINTROB, before the
 * game goes on to E101ENTRADA.
 */
#include "shell/screen.h"

namespace malasuerte {
namespace {

/// Two texts, one after the other; a tap on the second runs `next` with the slide's picture.
Object storySlide(Screen& screen, Text firstText, Text secondText, const std::function<void(const Object&)>& next) {
    Game& game = screen.game;
    // Both slides save EINTRO, so a player who leaves during the second one starts the story again
    // from the first.
    game.estado.setEscena(Scene::EINTRO);
    game.hud.ocultarhud();

    const Object picture = screen.picture("EINTRO.jpg", backdrop);
    screen.shade(175).set({.alpha = 0.7});
    const TextStyle style{fuente(20), white, 420, Align::Centre};
    const Object first = screen.text(firstText, style, {240, 74});
    const Object second = screen.text(secondText, style, {740, 70}).transparent();
    screen.text(Text::continua, {fuente(22)}, {240, 160});
    screen.picture("Bmenu.png", centred(240, 225, 58, 58)).stopsTouch().onTap([&game] { game.hud.tocarmenu(); });

    return picture.onTap([=, &game] {
        // During the swap neither alpha is exactly 1, so taps do nothing until the second text has
        // fully arrived. The exact comparison works because a transition ends on its very target.
        if (first.alpha() == 1) {
            game.play(SBoton);
            first.to({.x = -260, .alpha = 0}, 500ms);
            second.to({.x = 240, .alpha = 1}, 500ms);
        } else if (second.alpha() == 1) {
            game.play("SoltarPagina.wav");
            next(picture);
        }
    });
}

}  // namespace

void EINTRO(Screen& screen) {
    storySlide(screen, Text::t000a, Text::t000b, [&screen](const Object& picture) {
        picture.to({.scale = 1.3}, 200ms);
        screen.game.changeScene(Scene::EINTROB);
    });
}

void EINTROB(Screen& screen) {
    const auto arrive = [&screen](const Object&) { screen.game.changeScene(Scene::E101ENTRADA); };
    // Starts at the scale to which EINTRO enlarges the same picture, so that the two slides join
    // up.
    storySlide(screen, Text::t000c, Text::t000d, arrive).pivotAt(pivot::bottomRight).set({.scale = 1.3});
}

}  // namespace malasuerte
