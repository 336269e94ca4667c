/*
 * Builds enums and their name tables from the same lists, so that a value is also the index of its
 * name in `all`. `indexOf`, `nameOf` and `named` convert between the two by that rule. The tests
 * on scenes compare positions, so reordering a table can change their answers.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace malasuerte {

// Flags, items and scenes, each made from its one table so that a misspelt name does not compile.

enum class Flag {
#define FLAG(name) name,
#include "shell/flags.def"
#undef FLAG
};

enum class Item {
    vacio,  ///< no item
#define ITEM(name) name,
#include "shell/items.def"
#undef ITEM
};

/// The rooms come first.
enum class Scene {
#define ROOM(name) name,
#define PAGE(name) name,
#include "shell/rooms.def"
//
#include "shell/pages.def"
#undef ROOM
#undef PAGE
};

// Left undefined, so that an enum without a specialisation fails to compile in `countOf`, `nameOf`
// and `named`.
template <typename Enum>
struct Names;

template <>
struct Names<Flag> {
    static constexpr std::string_view all[] = {
#define FLAG(name) #name,
#include "shell/flags.def"
#undef FLAG
    };
};

template <>
struct Names<Item> {
    // The first entry is written by hand, as in the enum; without it each item would get its
    // neighbour's name.
    static constexpr std::string_view all[] = {
        "vacio",
#define ITEM(name) #name,
#include "shell/items.def"
#undef ITEM
    };
};

template <>
struct Names<Scene> {
    static constexpr std::string_view all[] = {
#define ROOM(name) #name,
#define PAGE(name) #name,
#include "shell/rooms.def"
//
#include "shell/pages.def"
#undef ROOM
#undef PAGE
    };
};

template <typename Enum>
constexpr std::size_t countOf = std::size(Names<Enum>::all);

template <typename Enum>
constexpr std::size_t indexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

/// The value that stands `places` further down its table.
template <typename Enum>
constexpr Enum shifted(Enum value, int places) {
    // The range is not checked: the caller must stay within the table.
    return static_cast<Enum>(static_cast<int>(value) + places);
}

template <typename Enum>
std::string nameOf(Enum value) {
    return std::string(Names<Enum>::all[indexOf(value)]);
}

// The match is exact, and an unknown name gives `nullopt`.
template <typename Enum>
constexpr std::optional<Enum> named(std::string_view name) {
    for (std::size_t i = 0; i < countOf<Enum>; ++i) {
        if (Names<Enum>::all[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

// Counts the rooms only while `E000TITULO` is the first page.
constexpr std::size_t roomCount = indexOf(Scene::E000TITULO);

constexpr bool isRoom(Scene scene) {
    return indexOf(scene) < roomCount;
}

constexpr bool isLetter(Scene scene) {
    return scene >= Scene::POP01;
}

/// From 1, the town, to 4.
constexpr int levelOf(Scene room) {
    // Reads the digit that is the name's second character: '3' - '0' = 3.
    return Names<Scene>::all[indexOf(room)][1] - '0';
}

}  // namespace malasuerte
