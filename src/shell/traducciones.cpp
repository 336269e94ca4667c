/*
 * Finds a text in a table with a row for each key and a column for each language.
 */
#include "shell/traducciones.h"

namespace malasuerte {
namespace {

constexpr const char* table[][countOf<Language>] = {
#define TEXT(key, english, spanish) {english, spanish},
#include "shell/texts.def"
#undef TEXT
};

}  // namespace

std::string traducciones(Language language, Text key) {
    return table[indexOf(key)][indexOf(language)];
}

}  // namespace malasuerte
