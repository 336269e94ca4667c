/*
 * Moves whole files as raw bytes: writing replaces the old contents, and a missing file reads as
 * an empty string.
 */
#include "support/recording_platform.h"

#include <fstream>
#include <sstream>

namespace malasuerte {

std::string readFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace malasuerte
