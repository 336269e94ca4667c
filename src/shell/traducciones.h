/*
 * Declares the languages and text keys whose order indexes the translations.
 */
#pragma once

#include "shell/names.h"

namespace malasuerte {

enum class Language { en, es };

template <>
struct Names<Language> {
    static constexpr std::string_view all[] = {"en", "es"};
};

enum class Text {
#define TEXT(key, english, spanish) key,
#include "shell/texts.def"
#undef TEXT
};

std::string traducciones(Language language, Text key);

// The item of value 3 gets the key two places after `item1`.
constexpr Text nameKey(Item item) {
    return shifted(Text::item1, static_cast<int>(item) - 1);
}

}  // namespace malasuerte
