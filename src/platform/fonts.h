#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "engine/frame.h"
#include "platform/sdl.h"

namespace malasuerte {

/// The two faces, by the names under which the game asks for them.
class Fonts {
public:
    explicit Fonts(std::filesystem::path folder);
    ~Fonts();

    /// In canvas units, whatever the size of the window.
    double width(const std::string& text, const Font& font);
    /// White on transparent, with an em of `pixels`. The letters, tails included, stand about the middle of its height.
    Surface render(const std::string& text, const std::string& fontName, int pixels);

private:
    TTF_Font* open(const std::string& name, int pixels);

    std::filesystem::path folder_;
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> open_;
};

}  // namespace malasuerte
