#pragma once

#include "engine/object.h"

namespace malasuerte {

/// The little notebook that opens above the bag, played from the ten frames of "notebook.png".
class NotebookSprite {
public:
    NotebookSprite(Timeline& timeline, const Object& parent, Point centre);

    /// Each shows the sprite and plays a sequence from its start, and returns how long that takes.
    Ms abrir() { return play({1, 2, 3, 4}, 400ms); }
    Ms dibujar() { return play({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 3, 2, 1}, 1500ms); }

    void fadeOut(Ms time, Ms delay = 0ms) const { picture_.fadeOut(time, delay); }

private:
    Ms play(const std::vector<int>& frames, Ms time);
    void showFrame(int number) const;

    Timeline& timeline_;
    Box box_;
    Object picture_;
    Span sequence_;
};

}  // namespace malasuerte
