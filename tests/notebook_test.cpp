/*
 * Opens the notebook from various rooms and checks its index, guide, maps and hints through what
 * the player sees. A test starts in a room with chosen progress, opens the notebook, taps a
 * section of the index and moves about inside it. Positions are the pictures' centres on the 480
 * by 320 screen. Maps and lists move over time, so those tests wait before they read a final
 * position.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace malasuerte {
namespace {

using namespace ::testing;
using enum Scene;

constexpr Point mapSection{130, 90};
constexpr Point guideSection{340, 150};
constexpr Point hintSection{150, 245};
constexpr Point pageBack{455, 45};

Player& inNotebook(Player& player, Scene room, const Progress& progress = {}) {
    player.continueIn(room, progress);
    player.openNotebook();
    return player;
}

TEST(Notebook, ReturnsToTheRoomWithNothingChanged) {
    Player player;
    player.continueIn(E111ORO, {.holding = {Item::barra}});
    // The saved record is compared as a whole, so anything the notebook writes to the player's
    // progress would show.
    const std::string before = player.game().estado.record();
    player.openNotebook();
    for (const auto& [section, page] :
         {std::pair{mapSection, EMAPA}, {guideSection, EGUIA01}, {hintSection, EGPISTAS}}) {
        player.tap(section);
        EXPECT_EQ(player.scene(), page);
        EXPECT_FALSE(player.sees("Bmenu.png"));
        player.tap({430, 40});
        EXPECT_EQ(player.scene(), E000INDICE);
    }
    player.tap({420, 80});
    EXPECT_EQ(player.scene(), E111ORO) << "the close button lies over the guide's section";
    EXPECT_TRUE(player.sees("Bmenu.png"));
    EXPECT_EQ(player.game().estado.record(), before);
}

TEST(Notebook, TheGuideShowsOnlyTheCluesFound) {
    Player player;
    inNotebook(player, E103HUB, {.flags = {Flag::pista03, Flag::pista08, Flag::pista12}}).tap(guideSection);
    // A tap towards the page before must do nothing on the first page. If it wrapped round, the
    // loop would start on EGUIA08 and find the clues in another order. The loop's eighth tap
    // likewise has to stay on the last page, or the step back at the end would not land on
    // EGUIA07.
    player.tap({40, 170});
    std::vector<std::pair<Scene, int>> seen;
    for (int page = 0; page < 8; ++page) {
        for (int clue = 1; clue <= 12; ++clue) {
            if (player.sees("pista" + std::to_string(clue) + ".jpg")) seen.emplace_back(player.scene(), clue);
        }
        player.tap({440, 170});
    }
    EXPECT_THAT(seen, ElementsAre(Pair(EGUIA02, 3), Pair(EGUIA05, 8), Pair(EGUIA08, 12)));
    player.tap({40, 170});
    EXPECT_EQ(player.scene(), EGUIA07);
}

TEST(Notebook, AMapOpensOnlyForAVisitedLevelAndMarksTheRoom) {
    Player player;
    inNotebook(player, E201ENTRADA).tap(mapSection);
    player.tap({201.5, 100});
    player.wait(200ms);
    EXPECT_TRUE(player.reads(Text::area)) << "the grotto's area lies over the camp's";
    player.tap({260, 130});
    ASSERT_EQ(player.scene(), EMAPA02);
    EXPECT_EQ(player.place("fmapa.jpg"), (Point{310, -25}));
    EXPECT_EQ(player.place("e614luz1.png"), player.place("m239.jpg"));
    EXPECT_FALSE(player.sees("m238.jpg"));

    player.drag({100, 100}, {130, 120}, 100ms);
    player.wait(200ms);
    EXPECT_GT(player.place("fmapa.jpg").x, 110) << "it glides on";
    player.drag({10, 10}, {400, 310}, 100ms);
    player.wait(5s);
    // The pull of 390 to the right and 300 down would carry the sheet far past this point, so it
    // has to stop at its limit.
    EXPECT_EQ(player.place("fmapa.jpg"), (Point{420, 345}));
    player.tap(pageBack);
    EXPECT_EQ(player.scene(), EMAPA);
}

TEST(Notebook, AMapOpensOnThePlayersRoomOrElseOnTheLevelsFirstRoom) {
    struct Case {
        Scene room;
        Scene levelFirstRoom;
        Point levelArea;
        std::string tile;
    };
    // The rooms lie in the corners and at the edges of the sheet; the desk has no tile of its own.
    const Case cases[] = {
        {E116HABITACION, E101ENTRADA, {215, 235}, "m106.jpg"}, {E304HUBGRUTA, E101ENTRADA, {215, 235}, "m139.jpg"},
        {E215IBAUL, E201ENTRADA, {266, 134}, "m201.jpg"},      {E221IESCRITORIO, E201ENTRADA, {266, 134}, "m239.jpg"},
        {E316CASCADA, E301ENTRADA, {130, 108}, "m330.jpg"},    {E402BUZONES, E301ENTRADA, {130, 108}, "m339.jpg"},
        {E402BUZONES, E401ESTABLO, {390, 170}, "m441.jpg"},    {E201ENTRADA, E401ESTABLO, {390, 170}, "m440.jpg"},
    };
    for (const auto& [room, levelFirstRoom, levelArea, tile] : cases) {
        SCOPED_TRACE(nameOf(room) + " " + tile);
        Player player;
        player.continueIn(room);
        // A level's area opens only once the level has been visited. The player's own room still
        // decides the view: E402BUZONES shows its own tile m441.jpg on its level's map, but
        // m339.jpg, the first room's, on the map of the level before.
        player.game().estado.visit(levelFirstRoom);
        player.openNotebook();
        player.tap(mapSection);
        player.tap(levelArea);
        ASSERT_TRUE(player.sees(tile));
        const Point sheet = player.place("fmapa.jpg");
        // These limits are the screen's centre (240, 160) plus or minus 180 across and 185 down,
        // which is how far the sheet may shift.
        EXPECT_TRUE(sheet.x >= 60 && sheet.x <= 420 && sheet.y >= -25 && sheet.y <= 345)
            << "the sheet fills the screen";
        const Point centre = player.place(tile);
        EXPECT_TRUE(centre.x >= 70 && centre.x <= 410 && centre.y >= 49 && centre.y <= 271) << "the tile is in sight";
        EXPECT_EQ(player.sees("e614luz1.png"), levelOf(room) == levelOf(levelFirstRoom) && room != E221IESCRITORIO);
    }
}

TEST(Notebook, AHintCoverSlidesOnATapAndHandsADragToTheList) {
    Player player;
    inNotebook(player, E103HUB).tap(hintSection);
    player.tap({240, 220});
    EXPECT_TRUE(player.reads(Text::titulo36));
    const auto cover = [&] { return player.place("e00cpista.png"); };

    // A movement of five units each way still counts as a tap and slides the cover 380 to the
    // left. The tap 100 ms later meets it on its way and must not turn it round.
    player.drag({240, 50}, {245, 45});
    player.wait(100ms);
    player.tap({200, 50});
    player.wait(400ms);
    EXPECT_EQ(cover(), (Point{-140, 50}));
    player.tap({30, 50});
    player.wait(500ms);
    EXPECT_EQ(cover(), (Point{240, 50}));

    // This drag goes 70 up and 40 sideways, so it belongs to the list: the cover rides up with it
    // and keeps its x.
    player.drag({240, 90}, {200, 20});
    player.wait(500ms);
    EXPECT_EQ(cover().x, 240);
    EXPECT_LT(cover().y, -10);
}

TEST(Notebook, AFlickThatLeavesACoverWithItsFirstMoveStillScrollsTheList) {
    Player player;
    inNotebook(player, E103HUB).tap(hintSection);
    player.tap({240, 220});
    player.drag({440, 200}, {470, 110}, 99ms);
    EXPECT_LT(player.place("e00cpista.png").y, 0);
}

}  // namespace
}  // namespace malasuerte
