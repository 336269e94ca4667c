#include "notebook-pages/page.h"

namespace malasuerte {
namespace {

struct Sketch {
    int clue;
    Box box;
};

/// A spread of the clue guide, which shows each of its sketches once the clue has been found.
void guidePage(Screen& screen, const std::vector<Sketch>& sketches) {
    openPage(screen, "E000GUIA.jpg");
    for (const auto& [clue, box] : sketches) {
        // The place kept for a sketch shows until the sketch covers it.
        screen.picture("e000hueco" + std::to_string(clue) + ".jpg", box);
        screen.picture("pista" + std::to_string(clue) + ".jpg", box)
            .opaque(screen.has(shifted(Flag::pista01, clue - 1)));
    }
    const Scene page = screen.game.scene();
    if (page != Scene::EGUIA01) turnsTo(screen, topLeft(0, 120, 100, 100), shifted(page, -1), Transition::moveFromLeft);
    if (page != Scene::EGUIA08)
        turnsTo(screen, topLeft(390, 120, 100, 100), shifted(page, 1), Transition::moveFromRight);
    // The background has a tab at each edge; one that would turn to no page is covered.
    if (page == Scene::EGUIA01) screen.picture("e000primera.jpg", topLeft(-8, 136, 48, 72));
    if (page == Scene::EGUIA08) screen.picture("e000ultima.jpg", topLeft(440, 136, 48, 72));
    backButton(screen);
}

}  // namespace

void EGUIA01(Screen& screen) {
    guidePage(screen, {{1, centred(243.75, 163.625, 243, 174)}});
}

void EGUIA02(Screen& screen) {
    guidePage(screen, {{2, centred(136.125, 149.5, 194, 171)}, {3, centred(348.5, 179.875, 191, 150)}});
}

void EGUIA03(Screen& screen) {
    guidePage(screen, {{4, centred(140.75, 153.5, 144, 176)}, {5, centred(343.5, 160.125, 181, 219)}});
}

void EGUIA04(Screen& screen) {
    guidePage(screen, {{6, centred(241.625, 150.5, 394, 99)}});
}

void EGUIA05(Screen& screen) {
    guidePage(screen, {{7, centred(346, 211, 185, 89)}, {8, centred(142.75, 159.875, 129, 175)}});
}

void EGUIA06(Screen& screen) {
    guidePage(screen, {{9, centred(243.25, 160, 391, 100)}});
}

void EGUIA07(Screen& screen) {
    guidePage(screen, {{10, centred(145.25, 166.375, 204, 144)}, {11, centred(350, 166.25, 203, 158)}});
}

void EGUIA08(Screen& screen) {
    guidePage(screen, {{12, centred(253.25, 169, 263, 214)}});
}

}  // namespace malasuerte
