#include "platform/speaker.h"

#include <set>

namespace malasuerte {
namespace {

constexpr int sampleRate = 44100;
constexpr int bytesPerSecond = sampleRate * 2 * 2;
/// The game names channels below this; the ones above serve everything else.
constexpr int namedChannels = 24;
constexpr int freeChannels = 24;
constexpr std::size_t mostLoaded = 12;

bool openDevice() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, 2048, nullptr, 0) == 0;
}

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Speaker::Speaker(std::filesystem::path assets, std::function<void(const std::string&)> warn)
    : assets_(std::move(assets)), warn_(std::move(warn)) {
    // Sound is the first thing to start SDL, which would otherwise take over some of the signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!openDevice()) {
        warn_(std::string("Playing without sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        require(openDevice(), "start the sound library");
    }
    Mix_AllocateChannels(namedChannels + freeChannels);
    Mix_ReserveChannels(namedChannels);
}

Speaker::~Speaker() {
    music_.reset();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(const std::string& sound, const Playback& playback) {
    if (playback.channel == musicChannel) {
        // Streamed: decoded whole it would hold up the title and take more memory than any room.
        music_.reset(Mix_LoadMUS((assets_ / sound).c_str()));
        if (!music_) return warn_("Cannot play " + sound + ": " + SDL_GetError());
        Mix_PlayMusic(music_.get(), playback.repeats);
    } else if (Mix_Chunk* chunk = load(sound)) {
        const int channel = playback.channel.value_or(-1);
        const auto cutOff = static_cast<int>(playback.cutOff.value_or(-1ms).count());
        if (playback.fadeIn > 0ms) {
            Mix_FadeInChannelTimed(channel, chunk, playback.repeats, static_cast<int>(playback.fadeIn.count()), cutOff);
        } else {
            Mix_PlayChannelTimed(channel, chunk, playback.repeats, cutOff);
        }
    }
}

void Speaker::stop(int channel) {
    Mix_HaltChannel(channel);
}

void Speaker::setVolumes(double music, double master) {
    Mix_VolumeMusic(mixerVolume(music * master));
    Mix_MasterVolume(mixerVolume(master));
}

Ms Speaker::length(const std::string& sound) {
    const Mix_Chunk* chunk = load(sound);
    return chunk ? 1000ms * chunk->alen / bytesPerSecond : 0ms;
}

Mix_Chunk* Speaker::load(const std::string& sound) {
    if (!sounds_.contains(sound) && sounds_.size() >= mostLoaded) freeSilentSounds();
    const auto [entry, added] = sounds_.try_emplace(sound);
    if (added) {
        entry->second.reset(Mix_LoadWAV((assets_ / sound).c_str()));
        if (!entry->second) warn_("Cannot play " + sound + ": " + SDL_GetError());
    }
    return entry->second.get();
}

/// A sound that could not be loaded keeps its entry, so that it is reported only once.
void Speaker::freeSilentSounds() {
    std::set<const Mix_Chunk*> kept{nullptr};
    for (int channel = 0; channel < namedChannels + freeChannels; ++channel) {
        if (Mix_Playing(channel) != 0) kept.insert(Mix_GetChunk(channel));
    }
    std::erase_if(sounds_, [&](const auto& entry) { return !kept.contains(entry.second.get()); });
}

}  // namespace malasuerte
