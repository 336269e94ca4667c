#include <algorithm>
#include <utility>

#include "room/room.h"

namespace malasuerte {
namespace {

/// The cells are numbered from 0, row by row.
Point cellCentre(std::size_t cell) {
    const auto [row, column] = std::div(static_cast<int>(cell), 4);
    return {149.5 + 75 * column, 83.75 + 75 * row};
}

struct TilePicture {
    std::vector<Object> tiles;  ///< each belongs in the cell of its own index
    std::optional<Object> selected;

    bool whole() const {
        std::size_t cell = 0;
        return std::ranges::all_of(tiles,
                                   [&cell](const Object& tile) { return tile.position() == cellCentre(cell++); });
    }
};

void onTouchPiece(Room& room, TilePicture& picture, const Object& tile) {
    const std::optional<Object> first = std::exchange(picture.selected, std::nullopt);
    if (first) {
        first->set({.scale = 1});
    } else {
        picture.selected = tile.set({.scale = 1.1});
    }
    if (!first || first->position() == tile.position()) {
        room.play("ColocarMetal.wav");
        return;
    }
    room.play("BotonPiedra.wav");
    const Point vacated = first->position();
    first->set({.x = tile.x(), .y = tile.y()});
    tile.set({.x = vacated.x, .y = vacated.y});
    if (!picture.whole()) return;
    room.set(Flag::caballosr);
    room.leave(Scene::E414CARRETA);
    room.play(SItem);
}

}  // namespace

// The box on the cart is locked by its own picture; inside lies the blower.
void E414CARRETA(Room& room) {
    const bool open = room.has(Flag::caballosr);
    room.picture("e414abierto.jpg", centred(202.875, 137.625, 90, 66)).opaque(open);
    room.pickUp(room.picture("e413soplador.png", centred(216.625, 147.5, 61, 31)).opaque(open), Flag::sopladort,
                Item::soplador);
    room.exit(topLeft(170, 41, 140, 159), Scene::E413PUZZLE, room.until(Flag::caballosr));
    room.backArrow(Scene::E410HUBCASAS);
}

// Twelve tiles that change places two at a time, until the picture is whole.
void E413PUZZLE(Room& room) {
    constexpr std::array startLayout{3, 6, 7, 11, 4, 12, 2, 5, 10, 9, 1, 8};
    const auto picture = std::make_shared<TilePicture>();
    for (int number = 1; number <= std::ssize(startLayout); ++number) {
        const auto cell = static_cast<std::size_t>(std::ranges::find(startLayout, number) - startLayout.begin());
        const std::string file = (number < 10 ? "etile_0" : "etile_") + std::to_string(number) + ".jpg";
        const Object tile = room.picture(file, {cellCentre(cell), {75, 75}});
        picture->tiles.push_back(tile.stopsTouch().onTap([=, &room] { onTouchPiece(room, *picture, tile); }));
    }
    room.skipButton(Flag::caballosr, Scene::E414CARRETA);
    room.backArrow(Scene::E414CARRETA);
}

}  // namespace malasuerte
