#include "shell/screen.h"

namespace malasuerte {
namespace {

void letter(Screen& screen, Text words, double fontSize, Point centre = {255, 160}) {
    screen.hotspot("over the room", backdrop).stopsTouch();
    screen.picture("popfondo.jpg", canvas).set({.scale = 0.9});
    screen.text(words, {fcarta(fontSize), {64, 42, 18}, 360}, centre);
    screen.picture("Bcerrar.png", buttonAt(417, 10)).onTap([&game = screen.game] {
        game.play(SBoton);
        game.closeLetter();
    });
}

}  // namespace

// The barkeep.
void POP01(Screen& screen) {
    letter(screen, Text::tpop01, 32);
}

// The sheriff, with the cattle brands that spell the typewriter's word.
void POP02(Screen& screen) {
    letter(screen, Text::tpop02, 28, {250, 115});
    screen.picture("e107clave.png", centred(240, 240, 83, 90)).pivotAt(pivot::top).set({.rotation = 8, .scale = 1.8});
    screen.game.noteClue(Flag::pista02);
}

// The prisoner, with the order of the saloon's bottles.
void POP03(Screen& screen) {
    letter(screen, Text::tpop03, 24, {255, 110});
    screen.picture("clavebot.png", centred(240, 250, 330, 85));
    screen.game.noteClue(Flag::pista09);
}

// The teamster.
void POP04(Screen& screen) {
    letter(screen, Text::tpop04, 28);
}

// The goldsmith.
void POP06(Screen& screen) {
    letter(screen, Text::tpop06, 28);
}

// The outlaw's lookout.
void POP07(Screen& screen) {
    letter(screen, Text::tpop07, 24);
}

// The assayer.
void POP08(Screen& screen) {
    letter(screen, Text::tpop08, 24);
}

// The saloon's owner.
void POP09(Screen& screen) {
    letter(screen, Text::tpop09, 32);
}

// El Cuervo.
void POP10(Screen& screen) {
    letter(screen, Text::tpop10, 28);
}

}  // namespace malasuerte
