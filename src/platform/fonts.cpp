/*
 * Measures and draws lines of text with SDL_ttf, from a small cache of fonts opened by name and
 * pixel size. Measuring uses one fixed large size and scales the result, so layout does not depend
 * on the window, while drawing opens the exact size asked for. Both pass the text through the same
 * diphthong filter, so that widths agree with what is drawn.
 */
#include "platform/fonts.h"

#include <algorithm>

namespace malasuerte {
namespace {

constexpr int measuringSize = 200;
/// Resizing the window asks for ever new sizes.
constexpr std::size_t mostOpen = 24;

const char* fileOf(const std::string& name) {
    // Any other name gets the second face.
    return name == "Gill Sans MT Condensed" ? "GilliusADF-Cond.otf" : "TribunADFStd-BoldCond.otf";
}

/// The faces join "oe" and "ae" into one letter, as Latin and French do. A zero-width non-joiner keeps them apart.
std::string withoutDiphthongs(const std::string& text) {
    std::string apart;
    for (const char letter : text) {
        // In "aeb" the joiner goes between "a" and "e"; a lone "e" or one after "b" is left as it
        // is.
        if ((letter == 'e' || letter == 'E') && !apart.empty() &&
            std::string_view("aAoO").find(apart.back()) != std::string_view::npos)
            apart += "\u200C";
        apart += letter;
    }
    return apart;
}

}  // namespace

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
    require(TTF_Init() == 0, "start the font library");
}

Fonts::~Fonts() {
    // The fonts must be closed while the library is still running.
    open_.clear();
    TTF_Quit();
}

double Fonts::width(const std::string& text, const Font& font) {
    int width = 0;
    TTF_SizeUTF8(open(font.name, measuringSize), withoutDiphthongs(text).c_str(), &width, nullptr);
    return width * font.size / measuringSize;
}

Surface Fonts::render(const std::string& text, const std::string& fontName, int pixels) {
    TTF_Font* font = open(fontName, pixels);
    const Surface line(TTF_RenderUTF8_Blended(font, withoutDiphthongs(text).c_str(), {255, 255, 255, 255}));
    if (!line) return nullptr;

    // SDL_ttf lowers the baseline under a letter that rises above the font's ascent, such as an accented capital.
    int baseline = TTF_FontAscent(font);
    // Descents are negative, so the lowest point is found with a minimum.
    int lowest = TTF_FontDescent(font);
    int capHeight = 0;
    TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
    for (const char letter : text) {
        int bottom = 0;
        // Bytes of multi-byte UTF-8 letters are not code points of their own, and are passed over.
        if (letter > 0)
            TTF_GlyphMetrics32(font, static_cast<Uint32>(letter), nullptr, nullptr, &bottom, nullptr, nullptr);
        lowest = std::min(lowest, bottom);
    }
    baseline = std::max(baseline, line->h + lowest - 1);

    Surface centred(SDL_CreateRGBSurfaceWithFormat(0, line->w, 2 * pixels, 32, SDL_PIXELFORMAT_RGBA32));
    if (!centred) return nullptr;
    // The baseline goes two fifths of a capital's height below the middle. For 40 pixels, capitals
    // of 30 and a baseline of 47, the line is placed at 40 + 12 - 47 = 5.
    SDL_Rect place{0, pixels + capHeight * 2 / 5 - baseline, 0, 0};
    // Copies the alpha as it is instead of blending the letters into the empty surface.
    SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(line.get(), nullptr, centred.get(), &place);
    return centred;
}

TTF_Font* Fonts::open(const std::string& name, int pixels) {
    // The whole cache is emptied when it is full and a new size is wanted, so a pointer returned
    // earlier may not be kept across calls.
    if (open_.size() >= mostOpen && !open_.contains({name, pixels})) open_.clear();
    auto& font = open_[{name, pixels}];
    if (!font) {
        const std::filesystem::path file = folder_ / fileOf(name);
        font.reset(TTF_OpenFont(file.c_str(), pixels));
        require(font != nullptr, "open " + file.string());
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return font.get();
}

}  // namespace malasuerte
