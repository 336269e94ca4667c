#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/platform.h"
#include "platform/sdl.h"

namespace malasuerte {

/// Plays the sounds. Without a sound device it still knows how long each one is.
class Speaker {
public:
    Speaker(std::filesystem::path assets, std::function<void(const std::string&)> warn);
    ~Speaker();

    void play(const std::string& sound, const Playback& playback);
    void stop(int channel);
    void setVolumes(double music, double master);
    Ms length(const std::string& sound);

private:
    Mix_Chunk* load(const std::string& sound);
    void freeSilentSounds();

    std::filesystem::path assets_;
    std::function<void(const std::string&)> warn_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace malasuerte
