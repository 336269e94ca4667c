/*
 * Gives rooms their common behaviour: exits, doors, pickups, uses of items and timed changes of
 * scene. Progress lives in the game's flags. Helpers such as pickUp() and itemUse() check their
 * flag when the room is built, and either restore the finished state or attach handlers that set
 * the flag later. Delayed work that must outlast the room is scheduled on the game and captures
 * the game instead of the room.
 */
#include "room/room.h"

namespace malasuerte {
namespace {

// An empty condition counts as fulfilled.
bool holds(const Condition& condition) {
    return !condition || condition();
}

Action shake(const Object& picture, std::optional<double> Pose::*property, double rest, double amount, Ms step) {
    std::vector<Pose> poses;
    // Around a rest of 100 with amount 5, the picture passes through 105 and 95 and ends at 100.
    // Rest is fixed when the action is made, so repeated shakes do not add up to a drift.
    for (const double offset : {amount, -amount, 0.0}) poses.emplace_back().*property = rest + offset;
    return [=] { picture.through(poses, step); };
}

}  // namespace

Room::Room(Game& owner, Scene scene, const Object& parent)
    : Screen(owner, parent),
      background(picture(nameOf(scene) + ".jpg", backdrop)),
      effects_(root().group()),
      banner_(root(), 25),
      buttons_(root().group()) {
    game.hud.mostrarhud();
    game.estado.setEscena(scene);
    game.estado.visit(scene);
}

bool Room::setFirstTime(Flag flag, bool when) const {
    // While `when` is false the flag stays unset, so a later attempt can still be the first.
    if (!when || has(flag)) return false;
    set(flag);
    return true;
}

Condition Room::once(Flag flag) const {
    // The flag is looked up at each call, and the condition must not outlive this room.
    return [this, flag] { return has(flag); };
}

Condition Room::until(Flag flag) const {
    return [this, flag] { return !has(flag); };
}

void Room::playAfter(Ms delay, const std::string& sound, const Playback& playback) {
    after(delay, [=, this] { play(sound, playback); });
}

void Room::playWhileHere(const std::string& sound, const Playback& playback) {
    play(sound, playback);
    // The playback must name a channel: value() throws without one.
    onLeave([this, channel = playback.channel.value()] { game.platform.stop(channel); });
}

void Room::leaveLater(Ms delay, Scene scene) const {
    game.after(delay, [&game = game, scene] {
        // The player may have reached the scene before the delay is over; then nothing happens.
        if (game.scene() != scene) game.leave(scene);
    });
}

void Room::changeSceneLater(Ms delay, Scene scene) const {
    game.after(delay, [&game = game, scene] {
        if (game.scene() != scene) game.changeScene(scene);
    });
}

Object Room::exit(const Box& area, Scene scene, const Condition& when) const {
    return exit(hotspot(nameOf(scene), area), scene, when);
}

Object Room::exit(const Object& target, Scene scene, const Condition& when) const {
    return target.onTap([=, this] {
        if (holds(when)) leave(scene);
    });
}

Object Room::backArrow(Scene parent, const BackArrow& arrow) const {
    const Object button =
        buttons_.picture(picturePath("Batras.png"), buttonAt(arrow.corner.x, arrow.corner.y)).stopsTouch();
    return button.onTap([=, this] {
        play(SBoton);
        leave(parent, arrow.transition);
    });
}

void Room::swingDoor(const Object& spot, const Object& open, Scene inside, const SwingDoor& door) const {
    if (door.lockedUntil) {
        const Flag unlocked = *door.lockedUntil;
        const Refusal locked{Text::cerrada, "CajaCerrada.wav"};
        // A separate lock scene takes precedence over a key.
        if (door.lock) {
            exit(spot, *door.lock, until(unlocked));
        } else if (door.key) {
            itemUse(spot, {.flag = unlocked, .item = *door.key, .refusal = locked});
        } else if (!has(unlocked)) {
            spot.onTap([=, this] { refuse(locked); });
        }
    }
    spot.onTap([=, this] {
        // Checked at each tap, so a door unlocked during this visit can open without the room
        // being built anew.
        if (!holds(door.when) || (door.lockedUntil && !has(*door.lockedUntil))) return;
        play("AbrirPuerta.wav");
        open.fadeIn(door.time);
        // From here on the open door's own exit takes the player inside.
        spot.enable(false);
    });
    exit(open.transparent(), inside, [=] { return !door.enterOnlyWideOpen || open.alpha() == 1; });
}

void Room::lockOpens(Flag solved, Ms delay, Scene next) const {
    set(solved);
    // The flag is already set, so the lock counts as solved even if the player leaves before the
    // delay ends.
    play(SItem);
    leaveLater(delay, next);
}

void Room::skipButton(Flag solved, Scene next) const {
    buttons_.picture(picturePath("Bsaltar.png"), buttonAt(417, 18)).onTap([=, this] {
        set(solved);
        leave(next);
        play(SItem);
    });
}

Object Room::remark(const Object& target, Text message) const {
    return target.onTap([=, this] { mostrarmensaje(message); });
}

Object Room::sounds(const Object& target, const std::string& sound) const {
    return target.onTap([=, this] { play(sound); });
}

Object Room::letter(const Box& paper, Scene which) const {
    return sounds(hotspot(nameOf(which), paper), slibreta).onTap([=, this] { game.openLetter(which); });
}

Object Room::clueSpot(const Box& area, Flag clue, Text message) const {
    return remark(hotspot(nameOf(clue), area), message).onTap([=, this] { game.noteClue(clue); });
}

Object Room::pickUp(const Object& picture, Flag flag, Item item, const PickUp& how) const {
    // Taken on an earlier visit: everything is hidden and no handler is attached.
    if (has(flag)) {
        for (const Objects& parts : {how.along, how.vanishing}) {
            for (const Object& part : parts) part.hide();
        }
        return picture.hide();
    }
    return picture.onTap([=, this] {
        // Guards against a second tap during the fade, which would add the item twice.
        if (!setFirstTime(flag, holds(how.when))) return;
        play(SItem);
        mostrarmensaje(Text::util);
        for (const Object& part : how.vanishing) part.hide();
        // An item taken while it is still fading in must not come back when that fade ends.
        Objects parts = how.along;
        // The picture fades along with its companions, while the vanishing parts are gone at once.
        parts.push_back(picture);
        for (const Object& part : parts) {
            part.fadeOut(how.fade);
            stage.timeline.after(part.lifetime(), how.fade, [part] { part.hide(); });
        }
        game.inventario.agregarItem(item);
    });
}

void Room::itemUse(const Objects& targets, const ItemUse& use) const {
    if (has(use.flag)) {
        // Already done: the end state is set without animation, and `finished` runs in place of
        // `effect`.
        for (const Object& picture : use.reveal.pictures) picture.opaque();
        for (const Object& picture : use.conceal.pictures) picture.transparent();
        for (const Move& move : use.moves) move.picture.set(move.to);
        if (use.finished) use.finished();
        return;
    }
    for (const Object& target : targets) {
        target.onTouch([this, use](const Touch& touch) {
            // The handler stays attached after success, so it has to let later touches pass.
            if (has(use.flag)) return false;
            if (touch.phase != Phase::Ended) return use.stopsTouch;
            const bool ready = holds(use.when);
            if (selected() == use.item && ready) {
                succeed(use);
            } else if (selected() == use.item && use.tooSoon) {
                refuse(*use.tooSoon);
            } else if (ready || use.tooSoon) {
                // With the condition unmet and no `tooSoon`, nothing is said, even for the right
                // item. With `tooSoon` given, a wrong item is refused in either case.
                refuse(use.nearMisses.contains(selected()) ? use.nearMisses.at(selected()) : use.refusal);
            }
            return use.stopsTouch;
        });
    }
}

void Room::succeed(const ItemUse& use) const {
    set(use.flag);
    // Clearing comes first, or it would wipe out the message shown next.
    if (use.message.clears) clearMessage();
    if (use.message.shown) mostrarmensaje(*use.message.shown);
    if (!use.sound.empty()) play(use.sound);
    for (const Object& picture : use.reveal.pictures) picture.fadeIn(use.reveal.time, use.reveal.delay);
    for (const Object& picture : use.conceal.pictures) picture.fadeOut(use.conceal.time, use.conceal.delay);
    for (const Move& move : use.moves) move.picture.to(move.to, move.time, move.delay, move.easing);
    if (use.fate == Fate::UsedUp) game.inventario.removerItem();
    if (use.fate == Fate::Kept) game.hud.cerrarinventario();
    // Runs last, when the flag is set and the inventory has been dealt with.
    if (use.effect) use.effect();
}

void Room::refuse(const Refusal& refusal) const {
    if (refusal.message) mostrarmensaje(*refusal.message);
    if (!refusal.sound.empty()) play(refusal.sound);
    if (refusal.effect) refusal.effect();
}

void Room::giveLater(Ms delay, Item item, const std::string& sound) const {
    // The item is promised at once and added after the delay, even if the player has left the room
    // by then.
    game.inventario.promise(item);
    game.after(delay, [&game = game, item, sound] {
        if (!sound.empty()) game.play(sound);
        game.inventario.agregarItem(item);
    });
}

std::shared_ptr<Emitter> Room::emitter(EmitterSettings settings, bool aboveHud) {
    for (Emission& emission : settings.emissions) {
        // The paths must be complete before the settings are moved into the emitter.
        for (std::string& file : emission.type.pictures) file = picturePath(file);
    }
    auto emitter = std::make_shared<Emitter>(stage, visit(), std::move(settings));
    const Object node = (aboveHud ? stage.root() : effects_).add(emitter, {});
    // The caller may still hold the emitter, but its node leaves the stage with the room.
    onLeave([node] { node.remove(); });
    return emitter;
}

Action shakeX(const Object& picture, double amount, Ms step) {
    // The present x becomes the rest position, so make the action once the picture is in place.
    return shake(picture, &Pose::x, picture.x(), amount, step);
}

Action shakeY(const Object& picture, double amount, Ms step) {
    return shake(picture, &Pose::y, picture.y(), amount, step);
}

Action rattle(const Object& picture, double degrees, Ms step) {
    return shake(picture, &Pose::rotation, picture.rotation(), degrees, step);
}

}  // namespace malasuerte
