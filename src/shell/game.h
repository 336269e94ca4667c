#pragma once

#include <set>

#include "engine/scene_manager.h"
#include "shell/banner.h"
#include "shell/hud.h"
#include "shell/inventario.h"
#include "shell/save_file.h"
#include "shell/style.h"

namespace malasuerte {

/// One running game: everything that outlives a screen. Constructing it is the start-up, which ends on the title.
class Game {
public:
    using SceneBuilder = std::unique_ptr<View> (*)(Game&, Scene, const Object& parent);
    /// How long a burst of changes may go on before it is saved, well within the second that a crash may lose.
    static constexpr Ms saveDelay = 500ms;

    Game(Platform& device, SceneBuilder builder);

    void changeScene(Scene scene, Transition transition = Transition::crossfade);
    /// The usual way out of a room: the bar closes first.
    void leave(Scene scene, Transition transition = Transition::crossfade);
    void openLetter(Scene letter);
    void closeLetter() { scenes_.closePopUp(); }

    std::string text(Text key) const { return traducciones(estado.idioma(), key); }
    /// Plays a file of the sound folder and returns how long one play of it lasts.
    Ms play(const std::string& sound, const Playback& playback = {});
    void applyVolumes() { platform.setVolumes(estado.vmusica(), estado.vsonido()); }
    /// Sketches a clue in the notebook, the first time it is seen.
    void noteClue(Flag clue);
    /// A timer that outlives the screen, but not a reset to a new game.
    void after(Ms delay, Action action) { stage.timeline.after(playthrough_, delay, std::move(action)); }

    /// Writes the state before it returns, and tells the player if that failed.
    void salvar();
    void salvaralsalir(SystemEvent event);
    /// Whether the last save reached the disk, as a closing game must tell.
    bool progressSaved() { return !saveFile_.failing(); }
    void reiniciarjuego();
    /// Until whatever has been saved in passing is on disk.
    void waitForSaves() { saveFile_.wait(); }

    /// The screen that is showing, or being changed to.
    Scene scene() const { return scene_; }
    bool changingScene() const { return scenes_.changing(); }
    std::optional<Scene> letter() const { return scenes_.popUpOpen() ? std::optional(letter_) : std::nullopt; }

    Platform& platform;
    Stage stage;

private:
    /// Between steps: a room that has just been entered is saved at once, any other change a moment later.
    void keepSaved();
    void saveSoon();
    /// Until what was handed over has been tried, then says so if saving has started to fail.
    void watchSaving();

    SaveFile saveFile_;
    SceneBuilder builder_;
    SceneManager scenes_;
    Span playthrough_;
    std::set<int> channels_;  ///< those that screens have played on by name
    Scene scene_ = Scene::E000TITULO;
    Scene letter_ = Scene::POP01;
    Span saving_;
    Span watching_;
    bool saveDue_ = false;
    bool watchDue_ = false;
    bool roomEntered_ = false;
    int failingShown_ = 0;  ///< the last time that saving started to fail which the player was told of

public:
    // After the scenes, so that the HUD lies above them.
    Estado estado;
    Hud hud;
    Inventario inventario;

private:
    /// Above everything, for what the player must hear of wherever they are.
    Banner notice_;
};

}  // namespace malasuerte
