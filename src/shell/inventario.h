#pragma once

#include <vector>

#include "engine/object.h"
#include "shell/names.h"

namespace malasuerte {

class Game;

/// The items that the player holds, and their places in the HUD's bar.
class Inventario {
public:
    static constexpr int perPage = 5;

    Inventario(Game& game, const Object& bar);

    /// In the order in which they were picked up.
    const std::vector<Item>& items() const { return items_; }
    Item ItemSeleccionado() const { return selected_; }

    void agregarItem(Item item);
    /// For an item that is already earned but arrives after an animation: every save until then holds it.
    void promise(Item item);
    /// Uses up the item that was last selected.
    void removerItem();
    void reiniciar();

    /// Lays out one page of the bar, counted from 1.
    void Generar(int page = 1);
    void deseleccionar();

private:
    void seleccionar(Item item);
    void actualizarSlots();
    const Object& ObtenerImagen(Item item) const { return Imagenes[indexOf(item)]; }

    Game& game_;
    std::vector<Item> items_;
    std::vector<Item> promised_;
    Item selected_ = Item::vacio;
    std::size_t slot = 0;  ///< of the last selection, counted from 1
    Object selector;
    Object fondonombre;
    Object nombre;
    std::vector<Object> Imagenes;
};

}  // namespace malasuerte
