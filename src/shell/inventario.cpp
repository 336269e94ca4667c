/*
 * Keeps the held items in step with their pictures in the bar and with the slots in the saved
 * state. The constructor makes the pictures once, hidden, and the other methods only show, move or
 * hide them. A tap on one leads to `seleccionar`, which notes the item and its slot, and
 * `removerItem` later works from that slot. Additions, promises and removals end in
 * `actualizarSlots`, which hands the list to the state.
 */
#include "shell/inventario.h"

#include <algorithm>

#include "shell/game.h"

namespace malasuerte {
namespace {

constexpr Box nameBox = centred(0, -40, 115, 20);

}  // namespace

Inventario::Inventario(Game& game, const Object& bar)
    : game_(game),
      items_(game.estado.slots()),
      selector(bar.rectangle(centred(0, 0, 52, 52), black).set({.alpha = 0.5}).hide()),
      fondonombre(bar.rectangle(nameBox, {20, 16, 12}, 4).hide()),
      nombre(bar.text("", {condensed(18)}, {0, -41}).hide()) {
    for (std::size_t id = 0; id < countOf<Item>; ++id) {
        const auto item = static_cast<Item>(id);
        const Object picture = bar.picture(picturePath(nameOf(item) + ".png"), centred(0, -7, 50, 50));
        // Pushed in enum order, `vacio` included, because `ObtenerImagen` indexes by the item's
        // value. The handler holds `this`, so the object must stay at one address.
        Imagenes.push_back(picture.hide().onTap([this, item] { seleccionar(item); }));
    }
}

void Inventario::agregarItem(Item item) {
    std::erase(promised_, item);
    // Only an edited save can offer an item that is already held.
    if (std::ranges::count(items_, item) == 0) items_.push_back(item);
    // Turns to the newest item's page: with five to a page, the fifth item gives 4 / 5 + 1 = 1 and
    // the sixth 2.
    game_.hud.abrirmanual(std::min((static_cast<int>(items_.size()) - 1) / perPage + 1, Hud::lastPage));
    actualizarSlots();
}

void Inventario::promise(Item item) {
    promised_.push_back(item);
    actualizarSlots();
}

void Inventario::removerItem() {
    game_.hud.cerrarinventario();
    // Slot 0 means that nothing has been selected yet. `deseleccionar` leaves the slot alone, so
    // the item can still be removed after it.
    if (slot >= 1 && slot <= items_.size()) {
        ObtenerImagen(items_[slot - 1]).hide();
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(slot - 1));
    }
    actualizarSlots();
}

void Inventario::reiniciar() {
    game_.hud.cerrarinventario();
    for (const Item item : items_) ObtenerImagen(item).hide();
    items_.clear();
    promised_.clear();
}

void Inventario::Generar(int page) {
    deseleccionar();
    // Page 2 starts at -5, so the sixth item gets place 0 and x = -101.
    int place = (1 - page) * perPage;
    for (const Item item : items_) {
        ObtenerImagen(item).show(place >= 0 && place < perPage).set({.x = -101 + 50 * place});
        ++place;
    }
}

void Inventario::seleccionar(Item item) {
    selected_ = item;
    slot = static_cast<std::size_t>(std::ranges::find(items_, item) - items_.begin()) + 1;
    selector.show().set({.x = ObtenerImagen(item).x(), .y = ObtenerImagen(item).y()});
    fondonombre.show();
    nombre.show().setText(game_.text(nameKey(item)));
    // The longest names are narrowed to stay inside their box.
    nombre.set({.scaleX = std::min(1.0, (nameBox.size.width - 6) / nombre.size().width)});
    game_.platform.note("El item seleccionado es el numero " + std::to_string(indexOf(item)) + " en el slot " +
                        std::to_string(slot));
}

void Inventario::deseleccionar() {
    for (const Object& part : {selector, fondonombre, nombre}) part.hide();
    selected_ = Item::vacio;
    game_.platform.note("El item seleccionado es el numero 0");
}

void Inventario::actualizarSlots() {
    std::vector<Item> saved = items_;
    saved.insert(saved.end(), promised_.begin(), promised_.end());
    game_.estado.setSlots(saved);
}

}  // namespace malasuerte
