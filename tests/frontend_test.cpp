/*
 * Plays the title story, menu, options and letters as a user would, by tapping fixed points, and
 * checks the scene, the texts, the sounds and the saved record. Player starts or continues a game
 * and moves its clock by wait, so a test can tap in the middle of a slide or before a delayed
 * effect. heard() hands over the sounds since the last call, so calling it also clears them.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace malasuerte {
namespace {

using namespace ::testing;
using enum Scene;

constexpr Point optionsRow{360, 172};
constexpr Point restartButton{240, 267};
constexpr Point alertCancel{171, 211};
constexpr Point alertOk{309, 211};

/// From a room; the rows take touches while they slide in.
void openOptions(const Player& player) {
    player.tap(Player::menuButton);
    player.wait(600ms);
    player.tap(optionsRow);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(player.scene(), E000OPCIONES);
}

TEST(Story, TapsDuringASlideAreIgnoredAndTheMenuStillOffersANewGame) {
    Player player;
    player.resume();
    EXPECT_TRUE(player.reads(Text::t000a));
    EXPECT_FALSE(player.sees("InvCerrado.png"));
    player.tap({100, 260});
    // The slide lasts 500ms: the tap at 499ms is lost, the one at 500ms turns to the next text.
    player.wait(499ms);
    player.tap({100, 260});
    EXPECT_EQ(player.scene(), EINTRO);
    player.wait(1ms);
    player.tap({100, 260});
    EXPECT_TRUE(player.reads(Text::t000c));

    player.tap({240, 225});
    EXPECT_TRUE(player.reads(Text::nuevo));
    beginStory(player);
    EXPECT_EQ(player.scene(), E101ENTRADA);
    player.tap(Player::menuButton);
    EXPECT_TRUE(player.reads(Text::continuar));
}

TEST(Menu, LinksOpenAnAddressAndLeaveTheScreenInPlace) {
    Player player;
    player.start();
    player.tap({240, 265});
    player.wait(1s);
    player.heard();
    player.tap({390, 276});
    player.tap({240, 310});
    EXPECT_THAT(player.heard(), IsEmpty());
    player.tap({360, 212});
    player.tap({125, 262});
    EXPECT_EQ(player.scene(), E000JUEGOS);
    EXPECT_THAT(player.device.addresses,
                ElementsAre(HasSubstr("example.com/rate"), EndsWith("example.com/"), HasSubstr("nook=")));

    player.tap({240, 40});
    player.tap({460, 277});
    EXPECT_EQ(player.scene(), E000CREDITOS);
}

// With 0.6 at x = 306 and 0.9 at x = 354, the track runs from 210 to 370, so 301.2 gives (301.2 -
// 210) / 160 = 0.57. The second finger ends left of the track, which gives 0.
TEST(Options, SlidersSetTheVolumesAtOnceEvenWhenTheFingerLeavesThem) {
    Player player;
    player.continueIn(E103HUB);
    openOptions(player);
    player.drag({306, 104}, {301.2, 30});
    player.drag({354, 154}, {20, 154});
    EXPECT_EQ(player.scene(), E000OPCIONES);
    EXPECT_THAT(player.device.volumes, Pair(0.57, 0));
    EXPECT_THAT(player.game().estado.record(), HasSubstr(".mp3, 0.57, 0, "));
}

TEST(Options, TheChosenLanguageShowsFromTheNextScreenOn) {
    Player player;
    player.continueIn(E103HUB);
    openOptions(player);
    EXPECT_FALSE(player.reads(Text::opcion));
    player.tap({240, 212});
    player.tap({240, 106});
    EXPECT_EQ(player.scene(), E000MENU);
    // The literal word pins the language; the next check looks at what the screen shows.
    EXPECT_EQ(player.game().text(Text::continuar), "Continuar");
    EXPECT_TRUE(player.reads(Text::continuar));
}

TEST(Options, RestartAsksFirstAndKeepsOnlyTheLanguage) {
    Player player;
    player.continueIn(E103HUB, {{Flag::ptrenc}, {Item::barra}, Language::es});
    openOptions(player);
    // Moves the first volume away from its default, so that the 0.6 expected after the restart
    // proves the reset.
    player.tap({220, 104});
    player.tap(restartButton);
    // A tap beside the alert must neither close it nor reach what lies below.
    player.tap({20, 20});
    player.tap(alertCancel);
    EXPECT_EQ(player.scene(), E000OPCIONES);
    EXPECT_TRUE(player.has(Flag::ptrenc));

    player.tap(restartButton);
    player.tap(alertOk);
    EXPECT_TRUE(player.reads(Text::nuevo));
    EXPECT_THAT(player.items(), IsEmpty());
    EXPECT_THAT(player.device.volumes, Pair(0.6, 0.9));
    EXPECT_EQ(readFile(player.device.saveFile()), Estado(Language::es).record());
}

// Each case starts an action and restarts the game about a second later. In E125HERRERO, for
// instance, the jack would lead inside after 4000ms; the 10s wait gives such a timer time to show
// itself.
TEST(Options, NothingPendingFromTheOldGameReachesTheNewOne) {
    for (const auto& [room, item, at] : {std::tuple{E133CARCEL, Item::segueta, Point{268, 164}},
                                         {E125HERRERO, Item::gata, {120, 141}},
                                         {E116HABITACION, Item::disco, {230, 70}}}) {
        Player player;
        player.continueIn(room, {.holding = {item}});
        player.use(item, at);
        player.wait(500ms);
        openOptions(player);
        player.tap(restartButton);
        player.tap(alertOk);
        player.wait(10s);
        EXPECT_EQ(player.scene(), E000MENU);
        EXPECT_EQ(player.game().estado.record(), Estado().record());
        EXPECT_THAT(player.device.channels, ElementsAre(Key(musicChannel)));
    }
}

TEST(Letter, KeepsTouchesFromTheRoomAndSketchesItsClueOnce) {
    Player player;
    player.continueIn(E106COMISARIA);
    player.tap({210, 115});
    EXPECT_THAT(player.heard(), ElementsAre("PasarPagina.wav", "sdibujar.wav"));
    EXPECT_TRUE(player.has(Flag::pista02));
    player.tap({380, 115});
    EXPECT_EQ(player.scene(), E106COMISARIA);
    player.tap(Player::closeLetter);
    EXPECT_FALSE(player.reads(Text::tpop02));

    // The clue's flag is already set on this second opening, so sdibujar.wav is not heard again;
    // SBoton.wav comes from closing the letter.
    player.tap({210, 115});
    EXPECT_THAT(player.heard(), ElementsAre("SBoton.wav", "PasarPagina.wav"));
    player.tap(Player::menuButton);
    EXPECT_FALSE(player.sees("popfondo.jpg"));
}

}  // namespace
}  // namespace malasuerte
