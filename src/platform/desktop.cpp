/*
 * Settles where the game reads its resources and keeps its saves, and passes sounds, text widths,
 * addresses and messages on to SDL, the standard streams and its own members. The folders are
 * worked out once, while a Desktop is constructed, and stay fixed afterwards. Warnings from the
 * speaker and from the Desktop itself both end in printWarning, on the error stream, while notes
 * go to standard output.
 */
#include "platform/desktop.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace malasuerte {
namespace {

std::filesystem::path takePath(char* path, const std::string& what) {
    // The string is SDL's to free with SDL_free, and the returned path is a copy made before that
    // happens.
    const Owned<char, SDL_free> owned(path);
    require(path != nullptr, "find " + what);
    return path;
}

void printWarning(const std::string& line) {
    std::cerr << line << '\n';
}

}  // namespace

std::filesystem::path userDataFolder() {
    // A setting that is empty or relative counts as none.
    const auto absolute = [](const char* path) { return path && path[0] == '/' ? path : nullptr; };
    if (const char* data = absolute(std::getenv("XDG_DATA_HOME"))) return data;
    const char* home = absolute(std::getenv("HOME"));
    // The account database is asked only when HOME gives no absolute path.
    if (const passwd* account = home ? nullptr : getpwuid(getuid())) home = absolute(account->pw_dir);
    if (!home) throw std::runtime_error("Cannot find a folder for the saved game: HOME is not set");
    return std::filesystem::path(home) / ".local/share";
}

std::filesystem::path dataFolder() {
    const std::filesystem::path program = takePath(SDL_GetBasePath(), "the game's folder");
    // A build folder wins over an installed copy, because "assets" beside the program is looked
    // for first.
    return std::filesystem::exists(program / "assets") ? program : program / "../share/malasuerte";
}

Desktop::Desktop(std::filesystem::path documents)
    : documents_(documents.empty() ? userDataFolder() / "Malasuerte" : std::move(documents)),
      assets_(dataFolder() / "assets"),
      fonts_(dataFolder() / "fonts"),
      speaker_(assets_, printWarning) {}

void Desktop::openAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) warn("Cannot open " + address + ": " + SDL_GetError());
}

std::string Desktop::language() {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // The list ends with an entry whose language is null, so an empty list gives an empty string,
    // as a failed query does. Only the first preference counts.
    return locales && locales->language ? locales->language : "";
}

void Desktop::note(const std::string& line) {
    std::cout << line << std::endl;
}

void Desktop::warn(const std::string& line) {
    printWarning(line);
}

}  // namespace malasuerte
