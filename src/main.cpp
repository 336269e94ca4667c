#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "platform/event_loop.h"
#include "scenes.h"

namespace {

using namespace malasuerte;

/// Reads "WxH" into the options, or says what is wrong with it.
std::string readWindowSize(const std::string& text, WindowOptions& window) {
    const char* const end = text.data() + text.size();
    const char* const cross = std::from_chars(text.data(), end, window.width).ptr;
    const bool wellFormed = cross != text.data() && *cross == 'x' && cross + 1 != end &&
                            std::from_chars(cross + 1, end, window.height) == std::from_chars_result{end, {}};
    const auto fits = [](int side) { return side >= 1 && side <= 16384; };
    return wellFormed && fits(window.width) && fits(window.height) ? "" : "expected a size such as 1136x640";
}

}  // namespace

int main(int argc, char** argv) try {
    std::string dataDir;
    WindowOptions options;
    CLI::App app("Malasuerte: a luckless bounty hunter, a ghost town and an outlaw's cursed treasure.");
    app.add_option("--data-dir", dataDir, "Where the game is saved (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--window", "The window's size (default: 1136x640)")
        ->type_name("WxH")
        ->check([&](const std::string& text) { return readWindowSize(text, options); });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    CLI11_PARSE(app, argc, argv);

    Desktop desktop(dataDir);
    const QuitSignals signals;
    Window window(desktop, options);
    Game game(desktop, buildScene);
    EventLoop(window, game.stage, [&game](SystemEvent event) { game.salvaralsalir(event); }).run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
