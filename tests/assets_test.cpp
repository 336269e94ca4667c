/*
 * Checks the asset folder against what the game uses, in both directions. Survey does its whole
 * work in its constructor: it plays the walkthrough, opens the screens and swipes a suitcase
 * wheel, while look() gathers picture sizes and sound names. The test then demands that each
 * gathered asset exists, with a double-size twin for pictures, and that no file in the folder was
 * left ungathered.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <set>

#include "platform/textures.h"
#include "support/headless.h"
#include "support/walkthrough.h"

namespace malasuerte {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

/// Every picture and sound that the game asks for, found by playing it and by opening each of its screens.
class Survey {
public:
    std::map<std::string, std::vector<Size>> pictures;  ///< with the sizes that they are given; none for particles
    std::set<std::string> sounds;

    Survey() {
        beginStory(player_);
        for (std::size_t i = 0; i < walkthrough().size(); ++i) {
            const Step& step = walkthrough()[i];
            // Each step starts from its own saved record, so the second run below begins where the
            // first one did.
            resumeBefore(i);
            player_.wait(3s);
            watch(step.act);
            if (step.used) {
                resumeBefore(i);
                watch([&](const Player& player) { player.tap(step.at); });
            }
        }
        for (std::size_t scene = 0; scene < countOf<Scene>; ++scene) {
            // A tap on each thing in turn finds the sounds that no step needs.
            for (std::size_t target = 0; open(Scene(scene)), target < touchable().size(); ++target) {
                // The loop's condition has just reopened the scene, since the tap before may have
                // left it or changed what can be touched.
                watch([at = touchable()[target]](const Player& player) { player.tap(at); }, 0ms);
            }
        }
        // The wheel starts at 0, so ten upward swipes show 1 to 9 and then 0 again.
        open(Scene::E104MI);
        for (int digit = 0; digit < 10; ++digit)
            watch([](const Player& player) { player.drag({168, 220}, {168, 190}); }, 0ms);
    }

private:
    /// The game saves as it is played, so each start is given the record that it needs.
    void resumeBefore(std::size_t step) {
        writeFile(player_.device.saveFile(), recordsAlongWalkthrough()[step]);
        player_.resume();
    }

    void open(Scene scene) {
        writeFile(player_.device.saveFile(), recordsAlongWalkthrough()[walkthrough().size() - 1]);
        player_.start();
        player_.game().estado.setEscena(Scene::E103HUB);
        isLetter(scene) ? player_.game().openLetter(scene) : player_.game().changeScene(scene);
        player_.wait(1500ms);
        look();
    }

    std::vector<Point> touchable() const {
        std::vector<Point> places;
        player_.game().stage.walk([&](const std::shared_ptr<Node>& node, const Transform& transform, bool parentShows) {
            if (parentShows && node->takesTouches()) places.push_back(transform.origin);
        });
        return places;
    }

    // Looks once at the start and then after each 200ms: 41 times for 8s, once for 0ms. What shows
    // for less than 200ms can slip through.
    void watch(const std::function<void(const Player&)>& act, Ms time = 8s) {
        act(player_);
        for (look(); time > 0ms; time -= 200ms) {
            player_.wait(200ms);
            look();
        }
    }

    // The frame holds what is drawn, particles included, and only enters the file name, with an
    // empty list of sizes. The walk adds the sizes, and also meets nodes that are hidden at the
    // moment.
    void look() {
        for (const Shape& shape : player_.game().stage.frame()) {
            if (const auto* picture = std::get_if<Picture>(&shape.content)) pictures[picture->file];
        }
        player_.game().stage.walk([&](const std::shared_ptr<Node>& node, const Transform&, bool) {
            const auto* picture = std::get_if<Picture>(&node->content);
            if (!picture) return;
            auto& sizes = pictures[picture->file];
            // A picture cut from a larger file has the size of its part, which says nothing about
            // the file.
            const bool whole = picture->part == Picture{}.part && picture->file != "notebook.png";
            if (whole && std::ranges::count(sizes, node->size) == 0) sizes.push_back(node->size);
        });
        for (const std::string& sound : player_.heard()) sounds.insert(soundPath(sound));
    }

    Player player_;
};

// Yields a zero size after a failed load, so the test reports the file and goes on to the next.
Size sizeOf(const fs::path& file) {
    const Surface picture(IMG_Load(file.c_str()));
    EXPECT_TRUE(picture) << SDL_GetError();
    return picture ? Size{static_cast<double>(picture->w), static_cast<double>(picture->h)} : Size{};
}

TEST(Assets, AreAllThereAtTheRightSizesAndAllUsed) {
    Headless desktop;
    const Survey survey;
    // Files that the survey does not meet have to be listed here by hand.
    std::set<fs::path> used{"particle.pex", "Graficos/icono.png", "Graficos/icono@2.png"};
    for (const auto& [file, sizes] : survey.pictures) {
        const Size plain = sizeOf(desktop.assets() / file);
        EXPECT_EQ(sizeOf(doubledName(desktop.assets() / file)), (Size{2 * plain.width, 2 * plain.height})) << file;
        EXPECT_THAT(sizes, AnyOf(IsEmpty(), Contains(plain))) << file << " is " << plain.width << " x " << plain.height;
        used.insert({file, doubledName(file)});
    }
    for (const std::string& sound : survey.sounds) {
        EXPECT_GT(desktop.soundLength(sound), 0ms) << sound;
        used.insert(sound);
    }
    for (const auto& entry : fs::recursive_directory_iterator(desktop.assets())) {
        const fs::path file = entry.path().lexically_relative(desktop.assets());
        EXPECT_TRUE(entry.is_directory() || used.contains(file)) << file << " is not used";
    }
}

}  // namespace
}  // namespace malasuerte
