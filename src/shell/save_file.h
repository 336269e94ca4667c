#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform.h"
#include "shell/estado.h"

namespace malasuerte {

/// "datos.txt" in the documents directory. On disk it is always one whole record: the old one or the new one.
///
/// Records are written one at a time, either at once by `salvar` or on a thread of the file's own, so that no frame
/// waits for the disk. Whichever record was handed over last is the one that stays.
class SaveFile {
public:
    explicit SaveFile(Platform& platform);
    /// Ends with the write under way. A record still waiting its turn is dropped, as it is when the program is killed:
    /// the program saves as it closes.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// The saved state, or a fresh one in the device's language.
    Estado cargarestado();
    /// Writes the state before it returns, after the write under way. A failure is reported as a warning and leaves
    /// the old file.
    void salvar(const Estado& estado);

    /// Whether the state differs from the one last read or handed over to be written.
    bool unsaved(const Estado& estado) const { return estado.record() != handed_; }
    /// Has the state written on the file's thread, unless it is unchanged, and returns at once. A record that is still
    /// waiting its turn is replaced.
    void saveSoon(const Estado& estado);
    /// Until every record handed over is on disk, or has failed.
    void wait();

private:
    void writeInTurn();
    void write(const std::string& record);
    void setUnreadableAside();

    Platform& platform_;
    std::filesystem::path path_;
    std::string handed_;  ///< only ever touched by the game's thread

    // Only ever touched by whoever is writing.
    bool unreadable_ = false;
    std::string failure_;  ///< the last one reported, until a write succeeds

    std::mutex mutex_;
    std::condition_variable turn_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace malasuerte
