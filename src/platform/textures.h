#pragma once

#include <set>

#include "platform/desktop.h"

namespace malasuerte {

/// Pictures and lines of text as textures, made when first drawn and kept for a while after.
class Textures {
public:
    struct Entry {
        Texture texture;  ///< null for a picture that is missing
        Size size;
        unsigned lastFrame = 0;
    };

    /// `premultiplied` says whether colours are stored already multiplied by their alpha.
    Textures(SDL_Renderer* renderer, Desktop& desktop, bool premultiplied);

    /// Looks for pictures in this folder before the game's own.
    void preferFolder(std::filesystem::path folder) { preferred_ = std::move(folder); }

    const Entry& picture(const Picture& picture, bool doubled);
    const Entry& text(const TextLine& line, int pixels);
    /// Frees what has gone unused longest, down to a budget.
    void endFrame();
    void clear() { entries_.clear(); }

private:
    const Entry& find(const std::string& key, const std::function<Surface()>& make);
    Surface load(const Picture& picture, bool doubled);

    SDL_Renderer* renderer_;
    Desktop& desktop_;
    bool premultiplied_;
    std::filesystem::path preferred_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> reported_;
    unsigned frame_ = 0;
};

/// The name of a picture's double-resolution variant.
std::filesystem::path doubledName(const std::filesystem::path& file);

}  // namespace malasuerte
