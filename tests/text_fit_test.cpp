/*
 * Checks in each language that texts stay within the painted places meant for them. A test brings
 * a screen up through the game itself, and expectInside then finds the text on the stage by its
 * words and compares the box of each line with a place given in canvas units. Those places are
 * written out in the tests, so they must follow when the art or the layout moves.
 */
#include <gmock/gmock.h>

#include "scenes.h"
#include "shell/banner.h"
#include "support/headless.h"
#include "support/player.h"

namespace malasuerte {
namespace {

using namespace ::testing;
using enum Scene;

/// Lays out the real screens with the real fonts, once for each language.
struct TextFit : TestWithParam<Language> {
    // Built in this order: the game needs the desktop, and the hand needs the game.
    Headless desktop;
    Game game{desktop, buildScene};
    Hand hand{game};

    void SetUp() override {
        game.estado.setIdioma(GetParam());
        hand.wait(1s);
    }

    void enter(Scene scene) {
        isLetter(scene) ? game.openLetter(scene) : game.changeScene(scene);
        hand.wait(2s);
    }

    /// The lines of the top-most showing of that text.
    std::vector<Box> linesOf(Text key) {
        std::vector<Box> lines;
        game.stage.walk([&](const std::shared_ptr<Node>& node, const Transform& transform, bool) {
            const auto* paragraph = std::get_if<Paragraph>(&node->content);
            if (!paragraph || paragraph->text != game.text(key)) return;
            // A later match replaces an earlier one. The search goes by the words, so two keys
            // with the same words in this language cannot be told apart.
            lines.clear();
            for (const auto& [text, box] : paragraph->lines) {
                // The width takes the node's own horizontal scale, so a text squeezed to fit is
                // measured as squeezed.
                lines.push_back({transform(box.centre), {box.size.width * node->scaleX, box.size.height}});
            }
        });
        return lines;
    }

    void expectInside(Text key, const Box& place, const Box& clearOf = {}) {
        const std::vector<Box> lines = linesOf(key);
        // Without this a text that is not on the stage would pass, as the loop would have nothing
        // to check.
        EXPECT_THAT(lines, Not(IsEmpty())) << game.text(key);
        for (const Box& line : lines) {
            const bool inside = line.left() >= place.left() && line.right() <= place.right() &&
                                line.top() >= place.top() && line.bottom() <= place.bottom();
            // Lines that just touch the edge still count as clear.
            const bool clear = line.right() <= clearOf.left() || line.left() >= clearOf.right() ||
                               line.top() >= clearOf.bottom() || line.bottom() <= clearOf.top();
            EXPECT_TRUE(inside && clear) << "line " << &line - lines.data() + 1 << " of: " << game.text(key);
        }
    }
};

TEST_P(TextFit, MessagesStayOnTheBanner) {
    const Banner banner(game.stage.root(), 25);
// Keeps only the keys of the list, so a message added there is checked here too.
#define TEXT(key, english, spanish) Text::key,
    const Text messages[] = {
#include "shell/texts/messages.def"
    };
#undef TEXT
    for (const Text key : messages) {
        banner.show(game.text(key), 1s);
        expectInside(key, topLeft(55, 0, 370, 125));
    }
    enter(EMAPA);
    hand.tap({260, 130});
    expectInside(Text::area, topLeft(55, 0, 370, 125));
}

TEST_P(TextFit, LettersStayOnTheParchmentClearOfPictureAndButton) {
    for (int i = 0; i < 9; ++i) {
        const Scene letter = shifted(POP01, i);
        enter(letter);
        // The last y that the text may reach: POP02, for one, leaves 195 - 24 = 171 units of
        // height.
        const double bottom = letter == POP02 ? 195 : letter == POP03 ? 207.5 : 296;
        expectInside(shifted(Text::tpop01, i), topLeft(40, 24, 400, bottom - 24), buttonAt(417, 10));
    }
}

TEST_P(TextFit, HintsStayOnTheirCards) {
    for (int hint = 0; hint < 36; ++hint) {
        if (hint % 10 == 0) enter(shifted(EPISTAS01, hint / 10));
        // A card's box, as far as it lies on the canvas: the list cannot be scrolled above its first card.
        const Box whole = centred(240, 50 + 120 * (hint % 10), 400, 113);
        // The first card reaches from 50 - 56.5 = -6.5 to 106.5 and is cut at the canvas edge. The
        // tenth, centred on y = 1130, lies far below the first, but its text is laid out all the
        // same and needs no scrolling.
        const Box card = topLeft(whole.left(), std::max(whole.top(), canvas.top()), whole.size.width,
                                 whole.bottom() - std::max(whole.top(), canvas.top()));
        expectInside(shifted(Text::pista1, hint), card);
        // The lantern painted at the cover's left, with a margin about its ring.
        const Box lantern = centred(128.5, whole.centre.y, 68, 68);
        expectInside(shifted(Text::titulo1, hint), card, lantern);
    }
    enter(EGPISTAS);
    for (int level = 0; level < 4; ++level)
        expectInside(shifted(Text::nivel1, level), centred(235, 40 + 60 * level, 382, 56));
}

TEST_P(TextFit, StoryAndEndingStayOnTheirBands) {
    for (const auto& [slide, first] : {std::pair{EINTRO, Text::t000a}, {EINTROB, Text::t000c}}) {
        enter(slide);
        expectInside(first, topLeft(0, 0, 480, 147));
        hand.tap({100, 260});
        hand.wait(1s);
        expectInside(shifted(first, 1), topLeft(0, 0, 480, 147));
        expectInside(Text::continua, topLeft(0, 147, 480, 28));
    }
    enter(E309TESORO);
    expectInside(Text::final, topLeft(0, 0, 480, 172));
}

TEST_P(TextFit, LabelsStayOnTheirRowsAndButtons) {
    const auto row = [](int number) { return topLeft(290, 74 + 40 * number, 190, 36); };
    enter(E000MENU);
    expectInside(Text::nuevo, row(1));
    expectInside(Text::opciones, row(2));
    expectInside(Text::ayuda, row(3));
    // With a room visited, the first row offers to continue in place of a new game.
    enter(E103HUB);
    enter(E000MENU);
    expectInside(Text::continuar, row(1));

    enter(E000OPCIONES);
    for (const Text label : {Text::musica, Text::sonidos}) expectInside(label, topLeft(0, 80, 192, 100));
    expectInside(Text::sidioma, topLeft(165, 190, 150, 44));
    expectInside(Text::reiniciar, topLeft(165, 245, 150, 44));
    // The middle of the reiniciar button, 165 + 75 and 245 + 22; the next two texts come up with
    // it.
    hand.tap({240, 267});
    expectInside(Text::eliminar, topLeft(105, 114, 270, 76));
    expectInside(Text::cancelar, centred(171, 211, 104, 38));
}

TEST_P(TextFit, ItemNamesStayInTheirBox) {
    enter(E103HUB);
    for (std::size_t id = 1; id < countOf<Item>; ++id) {
        game.inventario.agregarItem(Item(id));
        hand.select(Item(id));
        expectInside(nameKey(Item(id)), centred(250, 252, 115, 22));
        game.inventario.removerItem();
    }
}

INSTANTIATE_TEST_SUITE_P(Both, TextFit, Values(Language::en, Language::es), PrintToStringParamName());

}  // namespace
}  // namespace malasuerte
