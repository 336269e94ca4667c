#pragma once

#include "shell/game.h"

namespace malasuerte {

/// What a scene's function is handed to build its screen on. Pictures and sounds are named without their folder.
class Screen : public View {
public:
    Screen(Game& owner, const Object& parent) : View(owner.stage, parent), game(owner), content_(root().group()) {}

    Game& game;

    /// Where the screen's objects go, each above the earlier ones.
    const Object& content() const { return content_; }
    Object picture(const std::string& file, const Box& box) const { return content_.picture(picturePath(file), box); }
    Object hotspot(std::string name, const Box& box) const { return content_.hotspot(std::move(name), box); }
    Object text(Text key, const TextStyle& style, Point centre) const {
        return content_.text(game.text(key), style, centre);
    }
    /// A black band over the top of the screen, to lay text on.
    Object shade(double depth) const { return content_.rectangle(centred(240, 0, 600, 2 * depth), black); }

    bool has(Flag flag) const { return game.estado.has(flag); }
    Ms play(const std::string& sound, const Playback& playback = {}) const { return game.play(sound, playback); }
    void note(const std::string& line) const { game.platform.note(line); }

    /// Makes a tap on `target` play a sound and change scene.
    Object link(const Object& target, const std::string& sound, Scene scene,
                Transition transition = Transition::crossfade) const {
        return target.onTap([&game = game, sound, scene, transition] {
            game.play(sound);
            game.changeScene(scene, transition);
        });
    }

private:
    Object content_;
};

}  // namespace malasuerte
