#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace malasuerte {

template <auto release>
struct Release {
    void operator()(auto* resource) const { release(resource); }
};

/// A resource of one of SDL's libraries, with the function that frees it.
template <typename Resource, auto release>
using Owned = std::unique_ptr<Resource, Release<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// For what the game cannot run without.
inline void require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error("Cannot " + what + ": " + SDL_GetError());
}

}  // namespace malasuerte
