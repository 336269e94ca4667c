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

    /// Loads whichever pictures of the frame are not in memory.
    void prepare(const Frame& frame, bool doubled);
    /// A picture of the prepared frame; null if it is missing.
    SDL_Texture* picture(const Picture& picture, bool doubled);
    const Entry& text(const TextLine& line, int pixels);
    /// Frees what has gone unused longest, down to a budget.
    void endFrame();
    void clear() { entries_.clear(); }

private:
    Surface decode(const Picture& picture, bool doubled) const;
    Surface finished(Surface surface, double desaturation = 0) const;
    void upload(Entry& entry, const Surface& surface);

    SDL_Renderer* renderer_;
    Desktop& desktop_;
    std::filesystem::path assets_;
    bool premultiplied_;
    std::filesystem::path preferred_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> reported_;
    unsigned frame_ = 0;
};

/// The name of a picture's double-resolution variant.
std::filesystem::path doubledName(const std::filesystem::path& file);

}  // namespace malasuerte
