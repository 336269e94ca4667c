/*
 * Animates one picture by cropping it to a frame of the sheet at a time, the first at once and the
 * others through the timeline.
 */
#include "shell/notebook_sprite.h"

namespace malasuerte {
namespace {

constexpr Size sheet{512, 128};

struct Cut {
    double left, top, width = 89, height = 54;
    Point offset;
};

// Entries with only a corner take the default 89 by 54.
constexpr Cut cuts[] = {
    {366, 2, 87, 38, {1, 16}},
    {275, 2},
    {366, 42, 84, 44, {2, 10}},
    {184, 58},
    {184, 2},
    {93, 58},
    {93, 2},
    {2, 58},
    {2, 2},
    {275, 58},
};

}  // namespace

NotebookSprite::NotebookSprite(Timeline& timeline, const Object& parent, Point centre)
    : timeline_(timeline), box_{centre, {88, 53}}, picture_(parent.picture("notebook.png", box_).transparent()) {}

Ms NotebookSprite::play(const std::vector<int>& frames, Ms time) {
    sequence_.restart();
    picture_.cancelTransitions().opaque();
    // The list must not be empty, as its first frame is read unchecked.
    showFrame(frames.front());
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // Four frames in 400 ms change at 100, 200 and 300 ms, and the last keeps its full share.
        timeline_.after(sequence_, time * i / frames.size(), [this, frame = frames[i]] { showFrame(frame); });
    }
    return time;
}

void NotebookSprite::showFrame(int number) const {
    // Frames count from 1, the table from 0.
    const Cut& cut = cuts[number - 1];
    picture_.crop(
        topLeft(cut.left / sheet.width, cut.top / sheet.height, cut.width / sheet.width, cut.height / sheet.height),
        topLeft(box_.left() + cut.offset.x, box_.top() + cut.offset.y, cut.width, cut.height));
}

}  // namespace malasuerte
