/*
 * Turns the pictures and text lines of a frame into SDL textures and keeps them in one map for
 * later frames. prepare() has to run before picture() in each frame: it decodes missing pictures
 * on several threads but uploads them on the calling one, and picture() then merely looks them up.
 * text() renders a missing line on the spot. Both stamp the entry with the current frame number,
 * from which endFrame() works out what to free before it advances that number.
 */
#include "platform/textures.h"

#include <SDL_image.h>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <algorithm>
#include <deque>
#include <future>

namespace malasuerte {
namespace {

/// How many pixels are kept that the last frame did not use: a room or two.
constexpr double sparePixels = 2e6;

/// For a surface whose pixels are the bytes red, green, blue and a fourth.
void forEachPixel(const Surface& surface, const auto& change) {
    for (int row = 0; row < surface->h; ++row) {
        // Rows are found through the pitch, because SDL may pad them beyond w * 4 bytes.
        Uint8* pixel = static_cast<Uint8*>(surface->pixels) + row * surface->pitch;
        for (const Uint8* const end = pixel + surface->w * 4; pixel != end; pixel += 4) change(pixel);
    }
}

void desaturate(const Surface& surface, double intensity) {
    forEachPixel(surface, [share = static_cast<int>(intensity * 256)](Uint8* pixel) {
        // The weights add up to 256, and grey stays scaled by 256 until the next shift. At
        // intensity 0.5 the share is 128: for the pixel 200, 100, 50 grey is 15925, and red
        // becomes (200 * 128 + 15925) >> 8 = 162.
        const int grey = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) * share >> 8;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<Uint8>((pixel[i] * (256 - share) + grey) >> 8);
    });
}

void premultiply(const Surface& surface) {
    forEachPixel(surface, [](Uint8* pixel) {
        const int alpha = pixel[3];
        if (alpha == 255) return;
        // Adding 1 to alpha lets a shift stand in for dividing by 255: 200 at alpha 128 becomes
        // 200 * 129 >> 8 = 100, and alpha 0 gives 0.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<Uint8>(pixel[i] * (alpha + 1) >> 8);
    });
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::string keyOf(const Picture& picture, bool doubled) {
    // The doubled "a.png" at desaturation 0.5 has the key "250a.png".
    return (doubled ? "2" : "1") + std::to_string(static_cast<int>(picture.desaturation * 100)) + picture.file;
}

}  // namespace

std::filesystem::path doubledName(const std::filesystem::path& file) {
    return file.parent_path() / (file.stem().string() + "@2" + file.extension().string());
}

Textures::Textures(SDL_Renderer* renderer, Desktop& desktop, bool premultiplied)
    : renderer_(renderer), desktop_(desktop), assets_(desktop.assets()), premultiplied_(premultiplied) {
    // Loads the codecs before decode() needs them on several threads at once.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
#ifdef __GLIBC__
    // Pictures come and go in every size. In blocks of their own they go back to the system and do not riddle the heap.
    mallopt(M_MMAP_THRESHOLD, 96 * 1024);
#endif
}

void Textures::prepare(const Frame& frame, bool doubled) {
    // A room's pictures are decoded side by side, a few at a time; the first of them by this thread.
    constexpr std::size_t atOnce = 6;
    std::deque<std::pair<const Picture*, std::future<Surface>>> decoding;
    const auto finishOldest = [&] {
        auto [picture, decoded] = std::move(decoding.front());
        decoding.pop_front();
        Entry& entry = entries_[keyOf(*picture, doubled)];
        // Waits for the decoding if need be. The upload stays on this thread, since an SDL
        // renderer must not be used from several.
        upload(entry, decoded.get());
        if (!entry.texture && reported_.insert(picture->file).second) desktop_.warn("Cannot show " + picture->file);
    };
    for (const Shape& shape : frame) {
        const auto* picture = std::get_if<Picture>(&shape.content);
        // The empty entry is made at once, so a picture that occurs twice in the frame is decoded
        // once, and a missing one is not looked for again while its entry lasts.
        if (!picture || !entries_.try_emplace(keyOf(*picture, doubled)).second) continue;
        if (decoding.size() == atOnce) finishOldest();
        // A deferred decode runs inside get(), so a frame that lacks a single picture starts no
        // thread.
        const auto where = decoding.empty() ? std::launch::deferred : std::launch::async;
        decoding.emplace_back(picture, std::async(where, [=, this] { return decode(*picture, doubled); }));
    }
    while (!decoding.empty()) finishOldest();
}

SDL_Texture* Textures::picture(const Picture& picture, bool doubled) {
    // Throws if prepare() has not seen this picture with the same `doubled`.
    Entry& entry = entries_.at(keyOf(picture, doubled));
    entry.lastFrame = frame_;
    return entry.texture.get();
}

const Textures::Entry& Textures::text(const TextLine& line, int pixels) {
    const auto [found, added] = entries_.try_emplace(line.font.name + std::to_string(pixels) + ' ' + line.text);
    if (added) upload(found->second, finished(desktop_.fonts().render(line.text, line.font.name, pixels)));
    found->second.lastFrame = frame_;
    return found->second;
}

Surface Textures::decode(const Picture& picture, bool doubled) const {
    std::vector<std::filesystem::path> files{assets_ / picture.file};
    if (!preferred_.empty()) files.insert(files.begin(), preferred_ / files.front().filename());
    for (const auto& file : files) {
        // Both sizes are tried in one folder before the next, so a plain picture in the preferred
        // folder wins over a doubled one among the assets.
        Surface surface(doubled ? IMG_Load(doubledName(file).c_str()) : nullptr);
        if (!surface) surface.reset(IMG_Load(file.c_str()));
        if (surface) return finished(std::move(surface), picture.desaturation);
    }
    return nullptr;
}

/// In a format that the renderer takes as it is.
Surface Textures::finished(Surface surface, double desaturation) const {
    if (!surface) return nullptr;
    const bool translucent = surface->format->Amask != 0 || surface->format->palette || SDL_HasColorKey(surface.get());
    // Either name puts the bytes in memory as red, green, blue, unused, which is the order
    // forEachPixel() relies on.
    constexpr Uint32 opaque = SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_RGBX8888;
    const Uint32 format = translucent ? static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32) : opaque;
    if (surface->format->format != format) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
    if (surface && desaturation > 0) desaturate(surface, desaturation);
    if (surface && translucent && premultiplied_) premultiply(surface);
    return surface;
}

void Textures::upload(Entry& entry, const Surface& surface) {
    if (!surface) return;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    entry.size = {static_cast<double>(surface->w), static_cast<double>(surface->h)};
}

void Textures::endFrame() {
    std::vector<decltype(entries_)::iterator> unused;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.lastFrame != frame_) unused.push_back(entry);
    }
    // Most recently used first. Once the running sum passes the budget it never falls back, so
    // that entry and all older ones go, however small. Erasing from a map leaves the other
    // iterators valid.
    std::ranges::sort(unused, std::greater{}, [](const auto& entry) { return entry->second.lastFrame; });
    double kept = 0;
    for (const auto& entry : unused) {
        kept += entry->second.size.width * entry->second.size.height;
        if (kept > sparePixels) entries_.erase(entry);
    }
    if (kept > sparePixels) returnFreeMemory();
    ++frame_;
}

}  // namespace malasuerte
