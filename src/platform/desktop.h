#pragma once

#include "platform/fonts.h"
#include "platform/speaker.h"

namespace malasuerte {

/// The platform of a desktop computer, on SDL.
class Desktop : public Platform {
public:
    /// Without `documents`, saves go to "Malasuerte" in the user's data folder.
    explicit Desktop(std::filesystem::path documents = {});

    Fonts& fonts() { return fonts_; }

    double textWidth(const std::string& text, const Font& font) override { return fonts_.width(text, font); }
    void play(const std::string& sound, const Playback& playback) override { speaker_.play(sound, playback); }
    void stop(int channel) override { speaker_.stop(channel); }
    void setVolumes(double music, double master) override { speaker_.setVolumes(music, master); }
    Ms soundLength(const std::string& sound) override { return speaker_.length(sound); }
    void openAddress(const std::string& address) override;
    std::string language() override;
    std::filesystem::path documents() override { return documents_; }
    std::filesystem::path assets() override { return assets_; }
    void note(const std::string& line) override;
    void warn(const std::string& line) override;

private:
    std::filesystem::path documents_;
    std::filesystem::path assets_;
    Fonts fonts_;
    Speaker speaker_;
};

/// Where the user's data goes, by the XDG rules: `XDG_DATA_HOME`, or else `~/.local/share`.
std::filesystem::path userDataFolder();

/// The folder with "assets" and "fonts": beside the program where it was built, under "share" once installed.
std::filesystem::path dataFolder();

}  // namespace malasuerte
