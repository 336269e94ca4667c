#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "engine/platform.h"
#include "scratch_folder.h"

namespace malasuerte {

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// A device that remembers what it was asked to do.
class RecordingPlatform : public Platform {
public:
    static constexpr Ms everySound = 1000ms;

    ScratchFolder folder;
    /// The documents folder, which a test may move elsewhere.
    std::filesystem::path saveFolder = folder.path();
    std::filesystem::path assetFolder = ASSETS;
    std::string deviceLanguage = "en";
    std::vector<std::string> sounds;  ///< without their folder
    std::map<int, std::string> channels;
    std::pair<double, double> volumes;
    std::vector<std::string> addresses;
    std::vector<std::string> warnings;
    /// Told of each step of the saving, on the thread that takes it.
    std::function<void(SaveStep, const std::string& record)> onSaving;

    std::filesystem::path saveFile() const { return saveFolder / "datos.txt"; }

    double textWidth(const std::string& text, const Font& font) override {
        return 0.45 * font.size * static_cast<double>(text.size());
    }
    void play(const std::string& sound, const Playback& playback) override {
        sounds.push_back(std::filesystem::path(sound).filename());
        if (playback.channel) channels[*playback.channel] = sounds.back();
    }
    void stop(int channel) override { channels.erase(channel); }
    void setVolumes(double music, double master) override { volumes = {music, master}; }
    Ms soundLength(const std::string&) override { return everySound; }
    void openAddress(const std::string& address) override { addresses.push_back(address); }
    std::string language() override { return deviceLanguage; }
    std::filesystem::path documents() override { return saveFolder; }
    std::filesystem::path assets() override { return assetFolder; }
    void note(const std::string&) override {}
    /// The save file warns from a thread of its own.
    void warn(const std::string& line) override {
        const std::lock_guard lock(warning_);
        warnings.push_back(line);
    }

    void saving(SaveStep step, const std::string& record) override {
        if (onSaving) onSaving(step, record);
    }

private:
    std::mutex warning_;
};

}  // namespace malasuerte
