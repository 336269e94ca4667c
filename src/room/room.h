#pragma once

#include "engine/particles.h"
#include "shell/banner.h"
#include "shell/screen.h"

namespace malasuerte {

using Condition = std::function<bool()>;

/// One object, or several in braces.
struct Objects : std::vector<Object> {
    using vector::vector;
    Objects(const Object& one) : vector(1, one) {}
};

/// Pictures that fade when a step is taken, and on later visits are simply that way.
struct Fade {
    Objects pictures;
    Ms time = 500ms;
    Ms delay = 0ms;
};

/// A picture that travels to a pose when a step is taken, and on later visits is simply there.
struct Move {
    Object picture;
    Pose to;
    Ms time;
    Ms delay = 0ms;
    Easing easing = linear;
};

/// The answer to a wrong item, or to none.
struct Refusal {
    std::optional<Text> message;
    std::string sound;
    Action effect;
};

/// What a step's success does to the message banner: it clears what shows, unless it shows a message of its own or
/// keeps the one that shows.
struct Message {
    enum Kept { kept };
    Message() = default;
    Message(Text shown) : shown(shown) {}
    Message(Kept) : clears(false) {}

    std::optional<Text> shown;
    bool clears = true;
};

enum class Fate {
    UsedUp,
    Kept,          ///< and the bar closes
    KeptSelected,  ///< and the bar stays open
};

/// A saved step: the item on one of the targets. A room names only `flag`, `item` and what else it needs.
struct ItemUse {
    Flag flag;
    Item item;
    Fate fate = Fate::UsedUp;
    Condition when;  ///< while this fails the step neither succeeds nor refuses, unless it has `tooSoon`

    // The success. The fades and moves also draw it on later visits.
    std::string sound;
    Fade reveal;
    Fade conceal;
    std::vector<Move> moves;
    Message message;
    Action effect;    ///< the rest of the success, once the flag is set and the item has met its fate
    Action finished;  ///< draws what `effect` leaves behind, on later visits

    // The answers to any other item, or to none.
    Refusal refusal;
    std::map<Item, Refusal> nearMisses;  ///< wrong items that get an answer of their own
    /// The answer to the right item while `when` fails; any other item then meets the refusal as usual.
    std::optional<Refusal> tooSoon;
    bool stopsTouch = false;  ///< for as long as the step is open
};

struct PickUp {
    Ms fade = 100ms;
    Condition when;
    Objects along;      ///< pictures that fade with the item
    Objects vanishing;  ///< pictures that go with the item at once
};

/// A door that a tap swings open for the visit, whereupon the open picture leads in. A locked one stays shut until its
/// flag is set: until then a tap leads to the close-up of its lock if it has one, or else is refused, unless it is the
/// key's, which unlocks the door and swings it open in the same tap.
struct SwingDoor {
    Ms time = 800ms;
    Condition when;  ///< what else holds it shut
    std::optional<Flag> lockedUntil;
    std::optional<Scene> lock;
    std::optional<Item> key;
    bool enterOnlyWideOpen = false;
};

struct BackArrow {
    Point corner{30, 200};
    Transition transition = Transition::crossfade;
};

/// The blocks that every room is built from. By the time a room's function is called the HUD shows, the visit is
/// recorded and the background named after the room is laid. Above whatever the function adds lie the particles,
/// then the banner, so that no spray hides a message, then the buttons.
class Room : public Screen {
public:
    Room(Game& owner, Scene scene, const Object& parent);

    const Object background;
    /// Shows another picture than the one named after the room.
    Object borrowBackground(const std::string& file) const { return background.setFile(picturePath(file)); }

    void set(Flag flag) const { game.estado.set(flag); }
    /// Sets the flag if `when` holds, and answers whether that was the first time in the game.
    bool setFirstTime(Flag flag, bool when = true) const;
    Condition once(Flag flag) const;
    Condition until(Flag flag) const;
    Item selected() const { return game.inventario.ItemSeleccionado(); }
    void mostrarmensaje(Text key) const { banner_.show(game.text(key), 4500ms); }
    void clearMessage() const { banner_.clear(); }
    /// A sound that is still to come is dropped when the room is left.
    void playAfter(Ms delay, const std::string& sound, const Playback& playback = {});
    /// Plays on a channel of its own, which is stopped when the room is left.
    void playWhileHere(const std::string& sound, const Playback& playback);

    // Ways out.
    void leave(Scene scene, Transition transition = Transition::crossfade) const { game.leave(scene, transition); }
    /// Leaves after the delay even if the player has gone elsewhere by then, unless they have gone there already.
    void leaveLater(Ms delay, Scene scene) const;
    /// The same, but the bar stays as it is.
    void changeSceneLater(Ms delay, Scene scene) const;
    Object exit(const Box& area, Scene scene, const Condition& when = {}) const;
    Object exit(const Object& target, Scene scene, const Condition& when = {}) const;
    Object backArrow(Scene parent, const BackArrow& arrow = {}) const;
    /// A door that a tap on `spot` opens, locked or not.
    void swingDoor(const Object& spot, const Object& open, Scene inside, const SwingDoor& door = {}) const;
    /// The end of a lock's close-up: the chime, the flag, and after a moment the way out.
    void lockOpens(Flag solved, Ms delay, Scene next) const;
    /// Lets the player pass a puzzle as if it had been solved.
    void skipButton(Flag solved, Scene next) const;

    // Things to look at.
    Object remark(const Object& target, Text message) const;
    Object sounds(const Object& target, const std::string& sound) const;
    Object letter(const Box& paper, Scene which) const;
    /// A spot whose remark also sketches a clue in the notebook.
    Object clueSpot(const Box& area, Flag clue, Text message) const;

    // Saved steps: each happens once in a game, and draws its result on every later visit.
    Object pickUp(const Object& picture, Flag flag, Item item, const PickUp& how = {}) const;
    void itemUse(const Objects& targets, const ItemUse& use) const;
    /// Gives an item once an animation is over, wherever the player is by then. No save in between loses it.
    void giveLater(Ms delay, Item item, const std::string& sound = {}) const;
    void refuse(const Refusal& refusal) const;

    /// A particle effect over the room, or with `aboveHud` over everything. It vanishes when the room is left.
    std::shared_ptr<Emitter> emitter(EmitterSettings settings, bool aboveHud = false);

private:
    void succeed(const ItemUse& use) const;

    Object effects_;
    Banner banner_;
    Object buttons_;
};

/// The refusal shake: a short jolt by `amount` one way, then the other way, then back to where the picture is now.
Action shakeX(const Object& picture, double amount, Ms step = 50ms);
Action shakeY(const Object& picture, double amount, Ms step = 50ms);
Action rattle(const Object& picture, double degrees, Ms step);

}  // namespace malasuerte
