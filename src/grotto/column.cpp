/*
 * Builds a scene where three items, used in a fixed order, raise a column and free a flask. The
 * column's own height tells which step is due. Each step moves the column together with what
 * earlier steps placed on it, and the last also brings up the flask, which can then be picked up.
 */
#include "room/room.h"

namespace malasuerte {

// Star, ingot and emblem each raise the column by a stage; the last stage lifts the blue liquid out of the base.
void E307CAMARA(Room& room) {
    const Object column = room.picture("e307barra.png", centred(218.125, 272.375, 114, 240));
    const Object flask = room.picture("e307botella.png", centred(217.75, 252, 26, 47)).transparent();
    room.picture("e307cbarra.jpg", centred(217.625, 282.625, 272, 139));
    const Object star = room.picture("e307estrella.png", centred(216.625, 195.625, 26, 25)).transparent();
    const Object ingot = room.picture("e307oro.png", centred(216.25, 193.375, 32, 16)).transparent();
    const Object emblem = room.picture("e307emblema.png", centred(216.875, 197.375, 37, 32)).transparent();

    using Heights = std::vector<std::pair<Object, double>>;
    // columnAt must be the very number the step before gives as the column's target, since the
    // test is for equality. While the column is between two such heights, no step accepts its
    // item.
    const auto stage = [&](Flag flag, Item item, double columnAt, const Objects& placed, const Heights& heights) {
        std::vector<Move> rise;
        for (const auto& [part, y] : heights) rise.push_back({.picture = part, .to = {.y = y}, .time = 2500ms});
        room.itemUse(column, {.flag = flag,
                              .item = item,
                              .when = [=] { return column.y() == columnAt; },
                              .sound = SItem,
                              .reveal = {.pictures = placed},
                              .moves = rise,
                              .effect = [&room] { room.play("MoverPiedra.wav"); },
                              .refusal = {Text::t307a}});
    };
    stage(Flag::estrellac, Item::estrella, 272.375, star, {{column, 232.875}, {star, 156.125}});
    stage(Flag::lingotec, Item::lingote, 232.875, ingot, {{column, 197.375}, {star, 120.625}, {ingot, 157.875}});
    // The parts riding the column rise by 60 as it does, but the flask climbs 62.88. That puts its
    // lower edge at 212.62, just clear of the base's top at 213.125.
    stage(Flag::emblemac, Item::emblema, 197.375, {emblem, flask},
          {{column, 137.375}, {star, 60.625}, {ingot, 97.875}, {emblem, 137.375}, {flask, 189.12}});
    room.pickUp(flask, Flag::botellavt, Item::bazul);
    room.backArrow(Scene::E306ARENAS);
}

}  // namespace malasuerte
