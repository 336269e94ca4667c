/*
 * Breaks a text into lines that fit the style's width, then stacks them at the font's line height
 * around the centre of the whole.
 */
#include "engine/text.h"

#include <sstream>

namespace malasuerte {
namespace {

std::vector<std::string> wrap(Platform& platform, const std::string& text, const TextStyle& style) {
    if (style.width == 0) return {text};
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        // Started before any word is read, so an empty paragraph still gives a blank line. An
        // empty text with a set width has no paragraph and gives no lines.
        lines.emplace_back();
        for (std::string word; std::getline(words, word, ' ');) {
            if (lines.back().empty()) {
                lines.back() = word;
            } else if (platform.textWidth(lines.back() + ' ' + word, style.font) <= style.width) {
                lines.back() += ' ' + word;
            } else {
                // A word wider than the box still gets a line of its own and sticks out.
                lines.push_back(word);
            }
        }
    }
    return lines;
}

}  // namespace

Paragraph layOut(Platform& platform, const std::string& text, const TextStyle& style) {
    const auto lines = wrap(platform, text, style);
    const double pitch = style.font.lineHeight();
    Paragraph result{.text = text, .style = style, .size = {style.width, pitch * static_cast<double>(lines.size())}};
    // Three lines with a pitch of 20 make a height of 60, and their tops are at -30, -10 and 10.
    double top = -result.size.height / 2;
    for (const std::string& line : lines) {
        const double width = platform.textWidth(line, style.font);
        if (style.width == 0) result.size.width = width;
        const double left = style.align == Align::Left ? -result.size.width / 2 : -width / 2;
        result.lines.push_back({line, topLeft(left, top, width, pitch)});
        top += pitch;
    }
    return result;
}

}  // namespace malasuerte
