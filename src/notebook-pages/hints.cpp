#include "engine/scroll_view.h"
#include "notebook-pages/page.h"

namespace malasuerte {
namespace {

constexpr double coverShutX = 240;
constexpr double slideDistance = 380;
constexpr Ms slideTime = 500ms;
constexpr double dimmed = 0.3;

/// How far right of the card's middle its title sits: on the town's page all titles but the last sit further.
double titleOffset(int hint) {
    return hint <= 9 ? 40 : 30;
}

/// A hint under a cover that bears its title. A tap slides the cover aside or back; a drag scrolls the list.
void hintCard(Screen& screen, const std::shared_ptr<ScrollView>& list, int hint, double y) {
    const Object& content = list->content();
    const auto words = [&](Text first) { return screen.game.text(shifted(first, hint - 1)); };
    const Object text = content.text(words(Text::pista1), {condensed(20), black, 350}, {240, y}).set({.alpha = dimmed});
    const Object cover = content.picture(picturePath("e00cpista.png"), centred(coverShutX, y, 413, 113));
    const Object title =
        content.text(words(Text::titulo1), {condensed(25), black, 200}, {coverShutX + titleOffset(hint), y});

    const auto toggle = [=, &screen] {
        const bool opening = cover.x() == coverShutX;
        if (!opening && cover.x() != coverShutX - slideDistance) return;
        const double shift = opening ? -slideDistance : slideDistance;
        screen.play(SBoton);
        cover.to({.x = cover.x() + shift}, slideTime).to({.scaleX = opening ? -1 : 1}, 0ms, slideTime);
        // The end of a long title would otherwise stay in sight in the margin of a wide window.
        title.opaque().to({.x = title.x() + shift}, slideTime).to({.alpha = opening ? 0 : 1}, 0ms, slideTime);
        text.to({.alpha = opening ? 1 : dimmed}, slideTime);
    };
    cover.onTouch([cover, list, toggle](const Touch& touch) {
        constexpr double slack = 5;
        const Point travel = touch.at - touch.start;
        const bool strayed = std::abs(travel.x) > slack || std::abs(travel.y) > slack;
        // A quick finger is off the cover by its first move.
        if (touch.phase == Phase::Began) cover.captureTouch();
        if (touch.phase == Phase::Moved && strayed) list->takeOver(touch);
        if (touch.phase == Phase::Ended && !strayed) toggle();
        return true;
    });
}

void hintList(Screen& screen, int firstHint, int cards) {
    openPage(screen, "E000PISTAS.jpg").set({.scale = 1.3});
    const auto list = ScrollView::make(screen.stage, screen.content(), {0, 7600}, scrollFriction);
    for (int card = 0; card < cards; ++card) hintCard(screen, list, firstHint + card, 50 + 120 * card);
    backButton(screen, Scene::EGPISTAS, buttonAt(430, 0));
}

}  // namespace

void EGPISTAS(Screen& screen) {
    openPage(screen, "E000PISTAS.jpg");
    for (int line = 0; line < 4; ++line) {
        const Object name =
            screen.text(shifted(Text::nivel1, line), {fuente(17), {68, 37, 16}, 390}, {240, 40.0 + 60 * line});
        screen.link(name, slibreta, shifted(Scene::EPISTAS01, line));
    }
    backButton(screen, Scene::E000INDICE, centred(455, 40, 58, 58));
}

void EPISTAS01(Screen& screen) {
    hintList(screen, 1, 10);
}

void EPISTAS02(Screen& screen) {
    hintList(screen, 11, 10);
}

void EPISTAS03(Screen& screen) {
    hintList(screen, 21, 10);
}

void EPISTAS04(Screen& screen) {
    hintList(screen, 31, 6);
}

}  // namespace malasuerte
