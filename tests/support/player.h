#pragma once

#include <ostream>
#include <utility>

#include "hand.h"
#include "support/recording_platform.h"

namespace malasuerte {

/// Lets a failed test print names instead of numbers.
template <typename Enum>
requires requires {
    Names<Enum>::all;
}
std::ostream& operator<<(std::ostream& out, Enum value) {
    return out << nameOf(value);
}

struct Progress {
    std::vector<Flag> flags;
    std::vector<Item> holding;
    Language language = Language::en;
};

/// Someone at the real game: they touch the canvas, wait, listen and look, and never call a handler.
class Player {
public:
    static constexpr Point backArrow{59, 229};
    static constexpr Point menuButton{446, 291};
    static constexpr Point notebookButton{40, 187};
    static constexpr Point closeLetter{446, 39};
    static constexpr Point firstMenuRow{360, 132};

    RecordingPlatform device;

    /// Starts the program, which shows its title.
    void start();
    /// Starts the program, goes through the title to the menu and chooses its first row.
    void resume();
    /// Resumes a game that was saved in that room, and forgets the sounds of getting there.
    void continueIn(Scene room, const Progress& progress = {});
    /// Ends the program as closing its window does.
    void quit();

    Hand hand() const { return Hand(*game_); }
    /// Also lets the disk finish whatever the game saved meanwhile.
    void wait(Ms time) const;
    /// Also waits for the end of a scene change that the tap begins.
    void tap(Point at) const;
    void drag(Point from, Point to, Ms time = 200ms) const;
    void use(Item item, Point at) const;
    void openNotebook() const;

    Game& game() const { return *game_; }
    Scene scene() const { return game_->scene(); }
    bool has(Flag flag) const { return game_->estado.has(flag); }
    const std::vector<Item>& items() const { return game_->inventario.items(); }
    Item selected() const { return game_->inventario.ItemSeleccionado(); }

    /// Every showing of a picture, bottom first.
    std::vector<Shape> pictures(const std::string& file) const;
    bool sees(const std::string& file) const { return !pictures(file).empty(); }
    /// The centre of a picture that shows.
    Point place(const std::string& file) const { return pictures(file).at(0).transform.origin; }
    bool reads(Text key) const;
    /// The sounds since the last call.
    std::vector<std::string> heard() { return std::exchange(device.sounds, {}); }

private:
    void settle() const;

    std::unique_ptr<Game> game_;
};

}  // namespace malasuerte
