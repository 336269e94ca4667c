/*
 * Drives one Game through a Hand on a recording device. Each tap or drag ends in settle(), which
 * waits until no scene change is running and the saves are done, so the next touch or look meets a
 * finished scene. start(), or a method built on it, must come first, because touching and looking
 * go through the game it creates, and quit() takes that game away.
 */
#include "support/player.h"

#include "scenes.h"

namespace malasuerte {

void Player::start() {
    // The old game is gone before the new one is built, so two never share the device.
    game_.reset();
    device.channels.clear();
    game_ = std::make_unique<Game>(device, buildScene);
    settle();
}

void Player::resume() {
    start();
    tap(canvas.centre);
    wait(1s);
    tap(firstMenuRow);
}

void Player::continueIn(Scene room, const Progress& progress) {
    Estado saved(progress.language);
    saved.setEscena(room);
    saved.setSlots(progress.holding);
    for (const Flag flag : progress.flags) saved.set(flag);
    // The record must be on disk before resume() builds the game that is to load it.
    writeFile(device.saveFile(), saved.record());
    resume();
    heard();
}

void Player::quit() {
    game_->salvaralsalir(SystemEvent::applicationExit);
    game_.reset();
}

void Player::wait(Ms time) const {
    hand().wait(time);
    game_->waitForSaves();
}

void Player::tap(Point at) const {
    hand().tap(at);
    settle();
}

void Player::drag(Point from, Point to, Ms time) const {
    hand().drag(from, to, time);
    settle();
}

void Player::use(Item item, Point at) const {
    hand().select(item);
    tap(at);
}

void Player::openNotebook() const {
    hand().openBar();
    tap(notebookButton);
    wait(400ms);
    settle();
}

void Player::settle() const {
    while (game_->changingScene()) wait(SceneManager::changeTime);
    game_->waitForSaves();
}

std::vector<Shape> Player::pictures(const std::string& file) const {
    Frame frame = game_->stage.frame();
    std::erase_if(frame, [path = picturePath(file)](const Shape& shape) {
        const auto* picture = std::get_if<Picture>(&shape.content);
        return !picture || picture->file != path;
    });
    return frame;
}

bool Player::reads(Text key) const {
    bool found = false;
    game_->stage.walk(
        [&, words = game_->text(key)](const std::shared_ptr<Node>& node, const Transform&, bool parentShows) {
            const auto* paragraph = std::get_if<Paragraph>(&node->content);
            // Gathered with |= so that a later node cannot undo a match.
            found |= parentShows && node->shows() && paragraph && paragraph->text == words;
        });
    return found;
}

}  // namespace malasuerte
