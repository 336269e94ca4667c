/*
 * Plays the game along the shared list of steps and checks what is saved and shown. Three tests
 * play from the first room to the end, one straight through and two with a restart after every
 * step. The other two take the steps one by one: they write the record from before a step into the
 * save file of a new player and resume there, so each step starts from a known state whatever the
 * last one did.
 */
#include "support/walkthrough.h"

#include <gmock/gmock.h>

#include <set>

namespace malasuerte {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST(Walkthrough, GoesFromAnEmptyFolderToTheTreasureAndStartsOver) {
    Player player;
    beginStory(player);
    for (const Step& step : walkthrough()) perform(player, step);

    for (std::size_t room = 0; room < roomCount; ++room)
        EXPECT_TRUE(player.game().estado.visited(Scene(room))) << Scene(room);
    // Every step and all twelve clues.
    for (std::size_t flag = 0; flag < countOf<Flag>; ++flag)
        EXPECT_EQ(player.has(Flag(flag)), Flag(flag) != Flag::llaveat) << Flag(flag);
    EXPECT_THAT(player.items(), UnorderedElementsAre(Item::barra, Item::fosforos, Item::soplador, Item::sombrilla));

    player.tap({240, 240});
    player.wait(500ms);
    EXPECT_TRUE(player.reads(Text::final));
    player.tap({240, 185});
    EXPECT_EQ(player.scene(), Scene::E000MENU);
    // The menu offers a new game, not to continue: the ending has wiped the progress, and the file
    // equals the record of a fresh Estado.
    EXPECT_TRUE(player.reads(Text::nuevo));
    EXPECT_EQ(readFile(player.device.saveFile()), Estado().record());
    EXPECT_THAT(player.device.warnings, IsEmpty());
}

TEST(Walkthrough, EndsTheSameWhenTheGameIsClosedAndContinuedAfterEveryStep) {
    Player player;
    beginStory(player);
    for (const Step& step : walkthrough()) {
        perform(player, step);
        player.quit();
        player.resume();
    }
    // There is one record more than steps, so the last is the one after the final step.
    EXPECT_EQ(player.game().estado.record(), recordsAlongWalkthrough().back());
}

TEST(Walkthrough, EndsTheSameWhenTheGameIsKilledAfterEveryStep) {
    Player player;
    beginStory(player);
    for (const Step& step : walkthrough()) {
        perform(player, step);
        // Started again without having been closed: only what was saved in passing is there.
        player.resume();
    }
    EXPECT_EQ(player.game().estado.record(), recordsAlongWalkthrough().back());
}

TEST(Walkthrough, AWrongItemChangesNothingAndIsNeverLost) {
    for (std::size_t i = 0; i < walkthrough().size(); ++i) {
        const Step& step = walkthrough()[i];
        if (!step.used) continue;
        Player player;
        writeFile(player.device.saveFile(), recordsAlongWalkthrough()[i]);
        player.resume();
        const std::string before = player.game().estado.record();
        // A copy, so the loop does not depend on the bag while items are being tried.
        for (const Item wrong : std::vector(player.items())) {
            if (wrong == step.used) continue;
            player.use(wrong, step.at);
            player.wait(1s);
            EXPECT_EQ(player.game().estado.record(), before)
                << wrong << " in place of " << *step.used << " in " << step.room;
        }
    }
}

/// Where each picture of the room stands, to the nearest few units, leaving out what sways or drifts.
std::vector<std::string> sight(const Player& player) {
    std::vector<std::string> seen;
    player.game().stage.walk([&](const std::shared_ptr<Node>& node, const Transform&, bool parentShows) {
        const auto* picture = std::get_if<Picture>(&node->content);
        if (!picture || !parentShows || !node->shows() || picture->wobble > 0) return;
        // The node's own position, within its parent, in cells of 8 units: 161 and 163 both give
        // 20. Close to the border of two cells a small move still shows.
        seen.push_back(picture->file + " at " + std::to_string(std::lround(node->x / 8)) + ',' +
                       std::to_string(std::lround(node->y / 8)));
    });
    return seen;
}

TEST(Walkthrough, ARoomEnteredAgainLooksAsItsStepLeftIt) {
    using enum Scene;
    // Doors, drawers, panels and lids that are not saved, and wheels that go back to 0.
    const std::set<Scene> resetOnEntry{E104MI,      E104MD,    E116IHOTEL,  E202CHATARRA,
                                       E203MAQUINA, E219CASAC, E402BUZONES, E411CASALATON};
    for (std::size_t i = 0; i < walkthrough().size(); ++i) {
        const Step& step = walkthrough()[i];
        if (resetOnEntry.contains(step.room)) continue;
        Player player;
        writeFile(player.device.saveFile(), recordsAlongWalkthrough()[i]);
        player.resume();
        perform(player, step);
        // A step that leads out of its room leaves nothing of it to compare.
        if (player.scene() != step.room) continue;
        player.wait(1s);
        const auto left = sight(player);
        player.quit();
        player.resume();
        // Longer than the wait above, since the game has just started again and the room must
        // first come in.
        player.wait(3s);
        EXPECT_EQ(sight(player), left) << "step " << i << " in " << step.room;
    }
}

}  // namespace
}  // namespace malasuerte
