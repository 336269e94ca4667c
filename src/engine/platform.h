#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/frame.h"

namespace malasuerte {

enum class SystemEvent { applicationSuspend, applicationResume, applicationExit };

/// How a record makes its way to the save file.
enum class SaveStep {
    handedOver,  ///< on the game's thread, whenever a record is asked to be on disk
    drafted,     ///< on the save file's thread, once a record's draft is written and flushed, before it is read back
    replacing,   ///< on the save file's thread, as a record written whole is about to take the file's place
};

/// The one channel that is streamed and has a volume of its own.
constexpr int musicChannel = 20;

struct Playback {
    static constexpr int forever = -1;

    int repeats = 0;
    /// A named channel plays one sound at a time; without one, any free channel serves.
    std::optional<int> channel;
    std::optional<Ms> cutOff;
    Ms fadeIn = 0ms;
};

/// What the game needs of the device, apart from drawing frames and reporting events.
class Platform {
public:
    virtual ~Platform() = default;

    virtual double textWidth(const std::string& text, const Font& font) = 0;

    virtual void play(const std::string& sound, const Playback& playback) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolumes(double music, double master) = 0;
    /// Zero for a sound that is missing.
    virtual Ms soundLength(const std::string& sound) = 0;

    virtual void openAddress(const std::string& address) = 0;
    /// The language code alone, such as "es".
    virtual std::string language() = 0;
    virtual std::filesystem::path documents() = 0;
    virtual std::filesystem::path assets() = 0;

    /// A progress note for the console.
    virtual void note(const std::string& line) = 0;
    /// Something went wrong, and the game goes on. It may be said from any thread.
    virtual void warn(const std::string& line) = 0;
    /// For a device that follows the saving. It must not touch the game.
    virtual void saving(SaveStep /*step*/, const std::string& /*record*/) {}
};

}  // namespace malasuerte
