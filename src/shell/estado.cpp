/*
 * Keeps the saved game as an array of texts and converts it to and from a single record. Reading
 * starts from a default state and lets in only the pieces that pass the check for their field.
 * Writing joins the fields in the same order, so the order of the fields is the save format.
 */
#include "shell/estado.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace malasuerte {
namespace {

constexpr std::string_view separator = ", ";

bool namesASound(std::string_view path) {
    constexpr std::string_view folder = "Audio/";
    // The explicit length keeps the null byte in the set; a view made from the literal alone would
    // end before it.
    constexpr std::string_view forbidden{"/\\\0", 3};
    return path.starts_with(folder) && (path.ends_with(".mp3") || path.ends_with(".wav")) &&
           path.find_first_of(forbidden, folder.size()) == std::string_view::npos;
}

}  // namespace

std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text) {
    if (separator.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest after the last separator counts even when empty: "a, b, " split at ", " gives "a",
    // "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

Estado::Estado(Language language) {
    // Comes first because it overwrites every field, including those set below.
    values_.fill("0");
    setEscena(Scene::EINTRO);
    setIdioma(language);
    values_[pistaField] = "Audio/pista.mp3";
    setVmusica(0.6);
    setVsonido(0.9);
}

Estado Estado::fromRecord(std::string_view record, const std::function<bool(const std::string&)>& soundExists) {
    Estado estado;
    const auto pieces = explode(separator, record).value_or(std::vector<std::string>{});
    for (std::size_t field = 0; field < std::min<std::size_t>(pieces.size(), fieldCount); ++field) {
        const std::string& piece = pieces[field];
        if (usable(field, piece) && (field != pistaField || soundExists(piece))) estado.values_[field] = piece;
    }
    // Closes gaps and drops repeated items: slots 3, 3, 5 become 3, 5, 0.
    estado.setSlots(estado.slots());
    return estado;
}

bool Estado::usable(std::size_t field, const std::string& value) {
    if (field == escenaField) {
        const auto scene = named<Scene>(value);
        return scene && isRoom(*scene);
    }
    if (field == idiomaField) return named<Language>(value).has_value();
    if (field == pistaField) return namesASound(value);

    const auto number = parseNumber(value);
    if (!number) return false;
    // Only the two volumes get here, as the fields before them have returned above.
    if (field < firstSlot) return *number >= 0 && *number <= 1;
    // A fraction is refused because slots() casts the number to an item.
    if (field < firstFlag) return *number >= 0 && *number < countOf<Item> && *number == std::floor(*number);
    return true;
}

std::string Estado::record() const {
    std::string record = values_.front();
    for (std::size_t field = 1; field < fieldCount; ++field) record.append(separator).append(values_[field]);
    return record;
}

std::vector<Item> Estado::slots() const {
    std::vector<Item> items;
    for (std::size_t field = firstSlot; field < firstFlag; ++field) {
        const auto item = static_cast<Item>(static_cast<int>(number(field)));
        if (item != Item::vacio && std::ranges::count(items, item) == 0) items.push_back(item);
    }
    return items;
}

void Estado::setSlots(const std::vector<Item>& items) {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const int id = slot < items.size() ? static_cast<int>(items[slot]) : 0;
        // A slot that already holds this number keeps the text it was read with.
        if (number(firstSlot + slot) != id) setNumber(firstSlot + slot, id);
    }
}

double Estado::number(std::size_t field) const {
    return parseNumber(values_[field]).value_or(0);
}

void Estado::setNumber(std::size_t field, double value) {
    values_[field] = formatNumber(value);
}

}  // namespace malasuerte
