#pragma once

#include <array>
#include <functional>
#include <vector>

#include "shell/traducciones.h"

namespace malasuerte {

/// Splits a text at every occurrence of the separator; nothing when the separator is empty.
std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text);

/// Everything the game remembers between runs. Each value is held as the text that stands for it in the save record,
/// so whatever play has not changed is written back exactly as it was read.
class Estado {
public:
    static constexpr std::size_t slotCount = 20;

    explicit Estado(Language language = Language::en);
    /// Any bytes give a playable state: a value that is missing or unusable takes its default.
    static Estado fromRecord(std::string_view record, const std::function<bool(const std::string&)>& soundExists);
    std::string record() const;

    Scene escena() const { return named<Scene>(values_[escenaField]).value_or(Scene::EINTRO); }
    void setEscena(Scene scene) { values_[escenaField] = nameOf(scene); }
    Language idioma() const { return named<Language>(values_[idiomaField]).value_or(Language::en); }
    void setIdioma(Language language) { values_[idiomaField] = nameOf(language); }
    const std::string& pista() const { return values_[pistaField]; }
    double vmusica() const { return number(vmusicaField); }
    double vsonido() const { return number(vsonidoField); }
    void setVmusica(double volume) { setNumber(vmusicaField, volume); }
    void setVsonido(double volume) { setNumber(vsonidoField, volume); }

    /// The items in `slot1` to `slot20`.
    std::vector<Item> slots() const;
    void setSlots(const std::vector<Item>& items);

    bool has(Flag flag) const { return number(firstFlag + indexOf(flag)) == 1; }
    void set(Flag flag) { setNumber(firstFlag + indexOf(flag), 1); }
    bool visited(Scene room) const { return number(firstVisited + indexOf(room)) == 1; }
    void visit(Scene room) { setNumber(firstVisited + indexOf(room), 1); }

private:
    enum Field : std::size_t {
        escenaField,
        idiomaField,
        pistaField,
        vmusicaField,
        vsonidoField,
        firstSlot,
        firstFlag = firstSlot + slotCount,
        firstVisited = firstFlag + countOf<Flag>,
        fieldCount = firstVisited + roomCount,
    };

    static bool usable(std::size_t field, const std::string& value);
    double number(std::size_t field) const;
    void setNumber(std::size_t field, double value);

    std::array<std::string, fieldCount> values_;
};

}  // namespace malasuerte
