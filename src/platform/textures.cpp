#include "platform/textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace malasuerte {
namespace {

/// How many pixels are kept that the last frame did not use: a few rooms' worth.
constexpr double sparePixels = 3e6;

Surface withAlpha(const Surface& surface) {
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void desaturate(SDL_Surface& surface, double intensity) {
    const auto share = static_cast<int>(intensity * 256);
    for (Uint32& pixel :
         std::span(static_cast<Uint32*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h)) {
        const auto channel = [pixel](int shift) { return static_cast<int>(pixel >> shift & 0xff); };
        const int grey = (77 * channel(16) + 150 * channel(8) + 29 * channel(0)) >> 8;
        const auto mixed = [&](int shift) {
            return static_cast<Uint32>((channel(shift) * (256 - share) + grey * share) >> 8) << shift;
        };
        pixel = (pixel & 0xff000000) | mixed(16) | mixed(8) | mixed(0);
    }
}

}  // namespace

std::filesystem::path doubledName(const std::filesystem::path& file) {
    return file.parent_path() / (file.stem().string() + "@2" + file.extension().string());
}

Textures::Textures(SDL_Renderer* renderer, Desktop& desktop, bool premultiplied)
    : renderer_(renderer), desktop_(desktop), premultiplied_(premultiplied) {}

const Textures::Entry& Textures::picture(const Picture& picture, bool doubled) {
    const std::string key =
        (doubled ? "2" : "1") + std::to_string(static_cast<int>(picture.desaturation * 100)) + picture.file;
    return find(key, [&] { return load(picture, doubled); });
}

const Textures::Entry& Textures::text(const TextLine& line, int pixels) {
    return find(line.font.name + std::to_string(pixels) + ' ' + line.text,
                [&] { return desktop_.fonts().render(line.text, line.font.name, pixels); });
}

const Textures::Entry& Textures::find(const std::string& key, const std::function<Surface()>& make) {
    const auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    entry.lastFrame = frame_;
    Surface surface = added ? make() : nullptr;
    if (!surface) return entry;

    const bool translucent = surface->format->Amask != 0 || surface->format->palette || SDL_HasColorKey(surface.get());
    if (translucent && premultiplied_ && (surface = withAlpha(surface))) {
        SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                             SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (entry.texture) entry.size = {static_cast<double>(surface->w), static_cast<double>(surface->h)};
    return entry;
}

Surface Textures::load(const Picture& picture, bool doubled) {
    std::vector<std::filesystem::path> files{desktop_.assets() / picture.file};
    if (!preferred_.empty()) files.insert(files.begin(), preferred_ / files.front().filename());
    for (const auto& file : files) {
        Surface surface(doubled ? IMG_Load(doubledName(file).c_str()) : nullptr);
        if (!surface) surface.reset(IMG_Load(file.c_str()));
        if (!surface) continue;
        if (picture.desaturation > 0 && (surface = withAlpha(surface))) desaturate(*surface, picture.desaturation);
        return surface;
    }
    if (reported_.insert(picture.file).second) desktop_.warn("Cannot show " + picture.file + ": " + SDL_GetError());
    return nullptr;
}

void Textures::endFrame() {
    std::vector<decltype(entries_)::iterator> unused;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.lastFrame != frame_) unused.push_back(entry);
    }
    std::ranges::sort(unused, std::greater{}, [](const auto& entry) { return entry->second.lastFrame; });
    double kept = 0;
    for (const auto& entry : unused) {
        kept += entry->second.size.width * entry->second.size.height;
        if (kept > sparePixels) entries_.erase(entry);
    }
    ++frame_;
}

}  // namespace malasuerte
