#include "notebook-pages/page.h"

namespace malasuerte {

// The notebook's first page, and its only way back to the room.
void E000INDICE(Screen& screen) {
    openPage(screen, "E000INDICE.jpg");
    turnsTo(screen, topLeft(42, 13, 184, 151), Scene::EMAPA, Transition::moveFromTop);
    turnsTo(screen, topLeft(257, 73, 172, 140), Scene::EGUIA01, Transition::moveFromRight);
    turnsTo(screen, topLeft(61, 174, 184, 139), Scene::EGPISTAS, Transition::moveFromBottom);
    screen.picture("Bcerrar.png", buttonAt(410, 30)).stopsTouch().onTap([&game = screen.game] {
        game.play(SBoton);
        game.leave(game.estado.escena());
    });
}

}  // namespace malasuerte
