/*
 * Draws and drives the bag, the inventory bar, the menu button and the notebook button. The
 * pictures themselves hold part of the state: the bar counts as open while the open bag is opaque,
 * and the notebook button answers only at its raised height. The bar and that button move
 * together. Hiding the bar and entering the notebook happen on timers, each with a span of its own
 * through which it can be called off.
 */
#include "shell/hud.h"

#include "shell/game.h"

namespace malasuerte {
namespace {

// Heights grow downwards, so the smaller value of each pair is the raised place.
constexpr double barOpenY = 293;
constexpr double barShutY = 392;
constexpr double notesRaisedY = 170;
constexpr double notesLoweredY = 260;
constexpr Ms slideTime = 200ms;
constexpr Box bagBox = topLeft(10, 256, 67, 58);

}  // namespace

Hud::Hud(Game& game)
    : game_(game),
      layer_(game.stage.root().group().hide()),
      ghud(layer_.group()),
      botonnotas(ghud.picture(picturePath("BotonNotas.png"), topLeft(10, notesLoweredY, 60, 34))),
      invcerrado(ghud.picture(picturePath("InvCerrado.png"), bagBox)),
      invabierto(ghud.picture(picturePath("InvAbierto.png"), bagBox).transparent()),
      libreta(game.stage.timeline, ghud, {50, 170}),
      ginventario(layer_.group().set({.x = 250, .y = barShutY}).hide()) {
    // With its pivot at the top left, the button's y is the height given to topLeft(), which lets
    // tocarnotas() compare it with notesRaisedY.
    botonnotas.pivotAt(pivot::topLeft).stopsTouch().onTap([this] { tocarnotas(); });
    ghud.picture(picturePath("Bmenu.png"), buttonAt(417, 262)).stopsTouch().onTap([this] { tocarmenu(); });
    invcerrado.stopsTouch().onTap([this] {
        game_.play(SInventario);
        abrirmanual();
    });
    invabierto.stopsTouch().onTap([this] {
        game_.play(SInventario);
        cerrarinventario();
    });

    ginventario.picture(picturePath("FInventario.png"), centred(0, 0, 330, 86)).stopsTouch();
    bizquierda = ginventario.picture(picturePath("flecha.png"), centred(-147, -5, 30, 50));
    bderecha = ginventario.picture(picturePath("flecha.png"), centred(147, -5, 30, 50)).mirrored();
    bizquierda.transparent().onTap([this] { turnPage(-1); });
    bderecha.transparent().onTap([this] { turnPage(1); });
}

void Hud::abrirmanual(int page) {
    game_.inventario.Generar(page);
    slide(true);
    // An exact fit offers no further page: page 1 needs more than perPage items, page 2 more than
    // twice that.
    const bool more = page < lastPage && std::ssize(game_.inventario.items()) > page * Inventario::perPage;
    bizquierda.set({.alpha = page > 1 ? 0.5 : 0});
    bderecha.set({.alpha = more ? 0.5 : 0});
    pos = page;
}

void Hud::cerrarinventario() {
    game_.inventario.deseleccionar();
    if (barOpen()) slide(false);
    pos = 1;
}

void Hud::slide(bool open) {
    // The bags swap at once, so barOpen() gives the new answer while the bar is still sliding.
    invcerrado.opaque(!open);
    invabierto.opaque(open);
    ginventario.show().to({.y = open ? barOpenY : barShutY}, slideTime);
    botonnotas.to({.y = open ? notesRaisedY : notesLoweredY}, slideTime);
    // In a tall window the top of the shut bar would show in the margin.
    sliding_.restart();
    // Reopening within the 200 ms restarts the span and drops this timer, which would otherwise
    // hide the bar just opened.
    if (!open) game_.stage.timeline.after(sliding_, slideTime, [this] { ginventario.hide(); });
}

void Hud::turnPage(int by) {
    // The arrows of a bar that is sliding away no longer belong to `pos`.
    if (!barOpen()) return;
    abrirmanual(pos + by);
    game_.platform.note(std::to_string(pos));
}

void Hud::callOffNotebook() {
    opening_.restart();
    // The dropped timer would have cleared this flag; left set, it would make tocarnotas() ignore
    // further taps.
    openingNotebook_ = false;
    libreta.fadeOut(0ms);
}

void Hud::tocarmenu() {
    callOffNotebook();
    ocultarhud();
    game_.changeScene(Scene::E000MENU, Transition::downFlip);
    game_.play(SBoton);
}

void Hud::tocarnotas() {
    if (botonnotas.y() != notesRaisedY || openingNotebook_) return;
    openingNotebook_ = true;
    game_.closeLetter();
    game_.play(slibreta);
    // The length returned by abrir() is the delay, so the index is entered once the notebook has
    // opened.
    game_.stage.timeline.after(opening_, libreta.abrir(), [this] {
        openingNotebook_ = false;
        cerrarinventario();
        game_.changeScene(Scene::E000INDICE);
        libreta.fadeOut(500ms);
    });
}

void Hud::dibujarn() {
    game_.play(sdibujar);
    botonnotas.to({.y = notesRaisedY}, 100ms).to({.y = notesLoweredY}, 300ms, 1800ms);
    libreta.dibujar();
    libreta.fadeOut(300ms, 1501ms);
}

}  // namespace malasuerte
