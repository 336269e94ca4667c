/*
 * Runs the game by joining the platform, the saved state, the scene changes and the HUD.
 * Construction loads the state, starts the music and changes to the title. From then on a hook
 * after each timeline step looks for unsaved changes and hands them over, while a polling timer
 * learns how the saving went.
 */
#include "shell/game.h"

#include <utility>

namespace malasuerte {
namespace {

Text wordsFor(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::diskFull: return Text::sinespacio;
        case SaveTrouble::notWritable: return Text::sinpermiso;
        case SaveTrouble::other: break;
    }
    return Text::singuardar;
}

}  // namespace

// Members are built in the order the class declares them: saveFile_ must precede estado, which is
// loaded from it, and hud must precede inventario, which takes its bar.
Game::Game(Platform& device, SceneBuilder builder)
    : platform(device),
      stage(device),
      saveFile_(device),
      builder_(builder),
      scenes_(stage, stage.root().group()),
      estado(saveFile_.cargarestado()),
      hud(*this),
      inventario(*this, hud.bar()),
      notice_(stage.root(), 25) {
    applyVolumes();
    platform.play(estado.pista(), {.repeats = Playback::forever, .channel = musicChannel});
    changeScene(Scene::E000TITULO);
    stage.timeline.afterEachStep([this] { keepSaved(); });
}

void Game::changeScene(Scene scene, Transition transition) {
    scenes_.change(
        [this, scene](const Object& parent) {
            // The assignment is done before the builder runs, so code that builds the view already
            // reads the new scene.
            auto view = builder_(*this, scene_ = scene, parent);
            // Entering a room is the step that a player would least like to lose: it is saved at once.
            roomEntered_ |= isRoom(scene);
            return view;
        },
        transition);
}

void Game::leave(Scene scene, Transition transition) {
    hud.cerrarinventario();
    changeScene(scene, transition);
}

void Game::openLetter(Scene letter) {
    scenes_.openPopUp([this, letter](const Object& parent) { return builder_(*this, letter_ = letter, parent); });
}

Ms Game::play(const std::string& sound, const Playback& playback) {
    // Remembered so that reiniciarjuego() can stop it.
    if (playback.channel) channels_.insert(*playback.channel);
    platform.play(soundPath(sound), playback);
    return platform.soundLength(soundPath(sound));
}

void Game::noteClue(Flag clue) {
    if (estado.has(clue)) return;
    hud.dibujarn();
    estado.set(clue);
}

void Game::salvar() {
    saveFile_.salvar(estado);
    watchSaving();
}

void Game::salvaralsalir(SystemEvent event) {
    if (event != SystemEvent::applicationSuspend && event != SystemEvent::applicationExit) return;
    salvar();
    // Said every time, however long saving has failed: the player may be leaving the game for good.
    if (const auto failing = saveFile_.failing())
        platform.warn("The game's last progress is not saved: " + failing->reason);
}

void Game::keepSaved() {
    if (std::exchange(roomEntered_, false)) return saveSoon();
    // An unchanged record is not written, and the timer that is due will write whatever changes before it.
    if (saveDue_ || !saveFile_.unsaved(estado)) return;
    // Later changes do not push the timer back: those noticed at 0, 200 and 400 ms all go out at
    // 500 ms.
    saveDue_ = true;
    stage.timeline.after(saving_, saveDelay, [this] {
        saveDue_ = false;
        saveSoon();
    });
}

void Game::saveSoon() {
    if (saveFile_.saveSoon(estado)) watchSaving();
}

void Game::watchSaving() {
    static constexpr Ms every = 100ms;
    // Keeps a single watch running. The timer clears the flag before it calls this again, or the
    // watch would end after one round.
    if (std::exchange(watchDue_, true)) return;
    stage.timeline.after(watching_, every, [this] {
        watchDue_ = false;
        if (!saveFile_.settled()) return watchSaving();
        const auto failing = saveFile_.failing();
        // A failure that lasts keeps its `since` and is told once; a new one is told again.
        if (!failing || failing->since == failingShown_) return;
        failingShown_ = failing->since;
        notice_.show(text(wordsFor(failing->trouble)), 4500ms);
    });
}

void Game::reiniciarjuego() {
    // Drops the old game's timers before the state is replaced, so that none of them acts on the
    // new game.
    playthrough_.restart();
    hud.callOffNotebook();
    for (const int channel : channels_) platform.stop(channel);
    play(SItem);
    inventario.reiniciar();
    // Only the language carries over; the volumes return to their defaults and so must be applied
    // again.
    estado = Estado(estado.idioma());
    applyVolumes();
    salvar();
    changeScene(Scene::E000MENU);
}

}  // namespace malasuerte
