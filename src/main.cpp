#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/event_loop.h"
#include "scenes.h"

namespace {

using namespace malasuerte;

/// A folder that the game can save in, or one it can make; anything else is refused before the game starts.
std::string checkDataFolder(const std::string& text) {
    if (text.empty()) return "expected a folder";
    std::error_code error;
    const auto status = std::filesystem::status(text, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return text + " is not a folder";
    return "";
}

/// Said where the player will see it, if the desktop can show it.
void tellThePlayer(const std::string& message) {
    std::cerr << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Malasuerte", message.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string dataDir;
    WindowOptions options;
    CLI::App app("Malasuerte: a luckless bounty hunter, a ghost town and an outlaw's cursed treasure.");
    app.add_option("--data-dir", dataDir, "Where the game is saved (default: the user's data folder)")
        ->type_name("DIR")
        ->check(checkDataFolder);
    app.add_option("--window", "The window's size (default: 1136x640)")
        ->type_name("WxH")
        ->check([&](const std::string& text) { return readWindowSize(text, options); });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    CLI11_PARSE(app, argc, argv);

    Desktop desktop(dataDir);
    const QuitSignals signals;
    // The display and the save folder are settled before any window opens or any music plays.
    const Display display;
    Game game(desktop, buildScene);
    Window window(desktop, options);
    EventLoop(window, game.stage, [&game](SystemEvent event) { game.salvaralsalir(event); }).run();
    return game.progressSaved() ? 0 : 1;
} catch (const FolderInUse& error) {
    tellThePlayer(error.what());
    return 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
