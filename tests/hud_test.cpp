/*
 * Tests the item bar, the selection, the notebook and menu buttons and the message banner through
 * a simulated player. Each test continues a game in a room, then taps by position and reads back
 * pictures, texts, selection or scene. Some waits stop just short of a limit to pin the timing.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace malasuerte {
namespace {

using namespace ::testing;
using enum Scene;

std::vector<Item> firstItems(int count) {
    std::vector<Item> items;
    for (int id = 1; id <= count; ++id) items.push_back(Item(id));
    return items;
}

// A page has five slots, from x = 149 to 349, so 16 items fill four pages: one arrow on the first
// and last, two on those between. The last tap finds no further page and changes nothing; stepping
// back then shows the fifteenth item in the fifth slot.
TEST(Bar, ArrowsShowOnlyWhereThereIsAnotherPage) {
    Player player;
    player.continueIn(E103HUB, {.holding = firstItems(16)});
    player.hand().openBar();
    for (const std::size_t arrows : {1, 2, 2, 1, 1}) {
        EXPECT_THAT(player.pictures("flecha.png"), SizeIs(arrows));
        player.tap({397, 288});
    }
    EXPECT_EQ(player.place("estrella.png"), (Point{149, 286}));
    EXPECT_FALSE(player.sees("escalera.png"));
    player.tap({103, 288});
    EXPECT_EQ(player.place("escalera.png"), (Point{349, 286}));

    player.tap(Hand::bag);
    player.wait(200ms);
    EXPECT_FALSE(player.sees("FInventario.png")) << "the shut bar must not show in the margin";
}

TEST(Bar, ANewItemOpensItsPageAndClearsTheSelection) {
    Player player;
    // Five items fill the first page exactly, so the sixth opens the second and stands in its
    // first slot.
    player.continueIn(E104MALETA, {.holding = firstItems(5)});
    player.use(Item::balde, {160, 230});
    EXPECT_EQ(player.selected(), Item::vacio);
    EXPECT_EQ(player.place("ganzua.png"), (Point{149, 286}));
    EXPECT_FALSE(player.sees("aceite.png"));
    player.tap({160, 230});
    EXPECT_THAT(player.items(), SizeIs(6)) << "a second tap while it fades gives nothing more";
}

TEST(Bar, UsingAnItemUpClosesTheGapInTheSave) {
    Player player;
    player.continueIn(E104ESTACION, {.holding = {Item::barra, Item::llaveverde, Item::ron}});
    player.use(Item::llaveverde, {228, 150});
    EXPECT_FALSE(player.game().hud.barOpen());
    // The middle item is gone: 6 and 33 follow each other, and a 0 comes after them.
    EXPECT_THAT(player.game().estado.record(), HasSubstr("0.9, 6, 33, 0, "));
}

TEST(Hud, TheMenuLeavesTheSelectionAndAnExitClearsIt) {
    Player player;
    player.continueIn(E312HUBARENA, {.flags = {Flag::armad}, .holding = {Item::barra}});
    player.use(Item::barra, {430, 280});
    EXPECT_EQ(player.scene(), E000MENU) << "the button lies over an exit";
    player.wait(1s);
    player.tap(Player::firstMenuRow);
    EXPECT_TRUE(player.reads(Text::item6));
    player.tap({140, 100});
    EXPECT_EQ(player.selected(), Item::vacio);
}

TEST(Hud, TheNotebookButtonActsOnlyWhileItStandsRaised) {
    Player player;
    player.continueIn(E103HUB);
    player.tap(Hand::bag);
    // The button needs 200ms to rise with the bar, so a tap at 199ms is ignored.
    player.wait(199ms);
    player.tap(Player::notebookButton);
    player.wait(1s);
    EXPECT_EQ(player.scene(), E103HUB);

    player.continueIn(E104ROTULO);
    player.tap(Player::notebookButton);
    player.tap(Player::notebookButton);
    player.wait(1s);
    EXPECT_EQ(player.scene(), E000INDICE) << "the clue being sketched holds the button up";
    EXPECT_THAT(player.heard(), ElementsAre("PasarPagina.wav"));
}

TEST(Hud, TheMenuButtonCallsOffANotebookThatIsStillOpening) {
    Player player;
    player.continueIn(E103HUB);
    player.hand().openBar();
    player.tap(Player::notebookButton);
    // Tapped with no wait, while the notebook's opening is still pending.
    player.tap(Player::menuButton);
    player.wait(1s);
    EXPECT_EQ(player.scene(), E000MENU);
}

TEST(Banner, ASecondMessageRestartsItsTime) {
    Player player;
    player.continueIn(E102TREN);
    // The banner lasts 5s. Without a restart, the message would be gone 100ms into the second
    // round, long before the check at 4900ms.
    for (int tap = 0; tap < 2; ++tap) {
        player.tap({190, 170});
        player.wait(4900ms);
        EXPECT_TRUE(player.reads(Text::t101a));
    }
    player.wait(100ms);
    EXPECT_FALSE(player.reads(Text::t101a));
    // No timer may be left over from the first message.
    EXPECT_EQ(player.game().stage.timeline.idleTime(), std::nullopt);
}

}  // namespace
}  // namespace malasuerte
