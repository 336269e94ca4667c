#pragma once

#include "shell/notebook_sprite.h"

namespace malasuerte {

class Game;

/// What lies over every room: the bag with its inventory bar, the menu button and the notebook button.
class Hud {
public:
    static constexpr int lastPage = 4;

    explicit Hud(Game& game);

    void mostrarhud() { layer_.show(); }
    void ocultarhud() { layer_.hide(); }
    /// Opens the bar on a page, silently.
    void abrirmanual(int page = 1);
    /// Clears the selection and slides the bar away, silently.
    void cerrarinventario();
    /// Shows a clue being drawn into the notebook.
    void dibujarn();
    /// Leaves for the main menu, as the menu button does.
    void tocarmenu();
    /// Keeps a notebook that is still opening from opening over the menu.
    void callOffNotebook();

    const Object& bar() const { return ginventario; }
    bool barOpen() const { return invabierto.alpha() == 1; }

private:
    void slide(bool open);
    void turnPage(int by);
    void tocarnotas();

    Game& game_;
    Object layer_;
    Object ghud;
    Object botonnotas;
    Object invcerrado;
    Object invabierto;
    NotebookSprite libreta;
    Object ginventario;
    Object bizquierda;
    Object bderecha;
    int pos = 1;
    bool openingNotebook_ = false;
    Span sliding_;
    Span opening_;
};

}  // namespace malasuerte
