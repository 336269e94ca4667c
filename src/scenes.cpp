/*
 * Turns a scene into a live view: two tables of functions, generated from the same lists that
 * declare them, are indexed by the scene, and the chosen function fills the screen made for it.
 */
#include "scenes.h"

#include "room/room.h"

namespace malasuerte {

#define ROOM(name) void name(Room&);
#define PAGE(name) void name(Screen&);
#include "shell/pages.def"
#include "shell/rooms.def"
#undef ROOM
#undef PAGE

std::unique_ptr<View> buildScene(Game& game, Scene scene, const Object& parent) {
#define ROOM(name) name,
#define PAGE(name) name,
    constexpr static void (*rooms[])(Room&) = {
#include "shell/rooms.def"
    };
    constexpr static void (*pages[])(Screen&) = {
#include "shell/pages.def"
    };
#undef ROOM
#undef PAGE

    if (isRoom(scene)) {
        auto room = std::make_unique<Room>(game, scene, parent);
        rooms[indexOf(scene)](*room);
        return room;
    }
    auto screen = std::make_unique<Screen>(game, parent);
    // Pages are numbered after the rooms, so the scene with index roomCount is entry 0 here.
    pages[indexOf(scene) - roomCount](*screen);
    return screen;
}

}  // namespace malasuerte
