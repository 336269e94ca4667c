#pragma once

#include <string>

#include "engine/frame.h"

namespace malasuerte {

// The fonts, by the names under which the platform knows them.

inline Font fuente(double size) {
    return {"Duality-Regular", size};
}

inline Font fcarta(double size) {
    return fuente(size);
}

inline Font condensed(double size) {
    return {"Gill Sans MT Condensed", size};
}

// The sounds that many screens share.
constexpr const char* SBoton = "SBoton.wav";
constexpr const char* SInventario = "SInventario.wav";
constexpr const char* sdibujar = "sdibujar.wav";
constexpr const char* slibreta = "PasarPagina.wav";
constexpr const char* SItem = "SItem.wav";

inline std::string picturePath(const std::string& file) {
    return "Graficos/" + file;
}

inline std::string soundPath(const std::string& file) {
    return "Audio/" + file;
}

/// The box of a round button (back, close, menu, skip) by its top-left corner.
constexpr Box buttonAt(double left, double top) {
    return topLeft(left, top, 58, 58);
}

}  // namespace malasuerte
