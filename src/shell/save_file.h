#pragma once

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/platform.h"
#include "shell/estado.h"

namespace malasuerte {

/// Another copy of the game is playing from the same save folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Why saving has stopped working, in the words the player is shown.
enum class SaveTrouble { diskFull, notWritable, other };

/// "datos.txt" in the documents directory. On disk it is always one whole record: the old one or the new one.
///
/// The game holds the folder for as long as it runs, so that no second copy writes over its progress; a folder that
/// could not be had at start is taken before the first write into it. Records are written one at a time on a thread of
/// the file's own, so that no frame waits for the disk, and whichever record was handed over last is the one that
/// stays. A record that fails is tried again until it is written or a newer one takes its place. A file that the game
/// could not use as it stood, or did not load, is kept beside the record that replaces it.
class SaveFile {
public:
    /// Throws `FolderInUse` when another copy holds the folder.
    explicit SaveFile(Platform& platform);
    /// Ends with the write under way. A record still waiting its turn is dropped, as it is when the program is killed:
    /// the program saves as it closes.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// The saved state, or a fresh one in the device's language.
    Estado cargarestado();
    /// Has the state written and waits until it is on disk, or has failed. A record that is already on disk, or on
    /// its way there, is not written again.
    void salvar(const Estado& estado);

    /// Whether the state differs from the one last read or handed over to be written.
    bool unsaved(const Estado& estado) const { return estado.record() != handed_; }
    /// Has the state written, unless it is unchanged, and returns at once: whether it was handed over. A record that
    /// is still waiting its turn is replaced.
    bool saveSoon(const Estado& estado);
    /// Until every record handed over is on disk, or has failed.
    void wait();
    /// Whether every record handed over is on disk, or has failed.
    bool settled();

    /// Since when saving fails, and why; nothing while the last write succeeded.
    struct Failing {
        int since;  ///< counts the times that saving has started to fail
        SaveTrouble trouble;
        std::string reason;
    };
    std::optional<Failing> failing();

private:
    /// A record with the number of its handing over.
    struct Handed {
        std::string record;
        long number;
    };

    /// The number of the record's handing over. With `urgent`, a record that has failed is tried again at once.
    long hand(std::string record, bool urgent);
    /// Records are numbered as they are handed over. One still waiting that is numbered no higher than the newest
    /// tried has been tried already: it failed, and waits for its retry.
    bool failedAndWaiting() const { return waiting_ && waiting_->number <= tried_; }
    bool handedAreTried() const { return !writing_ && (!waiting_ || failedAndWaiting()); }
    void writeInTurn();
    struct Failure {
        SaveTrouble trouble;
        std::string reason;
    };
    std::optional<Failure> write(const std::string& record);
    void takeFolder();
    void setAside();
    void removeDrafts() const;

    Platform& platform_;
    std::filesystem::path path_;
    std::string handed_;  ///< only ever touched by the game's thread

    // Set at start, before any record is handed over, and from then on only touched by the writer.
    int folder_ = -1;                    ///< held locked while the game runs, from the first moment it can be had
    std::optional<std::string> loaded_;  ///< the bytes of the record loaded, if a file was read
    const char* setAsideAs_ = nullptr;   ///< what the file is kept as before the first write replaces it

    std::mutex mutex_;
    std::condition_variable turn_;
    std::optional<Handed> waiting_;
    std::optional<Handed> writing_;
    std::optional<std::string> written_;  ///< the record on disk, once the game has written one
    long handedCount_ = 0;
    long tried_ = 0;  ///< the number of the newest record whose write has ended
    std::optional<Failing> failing_;
    int failures_ = 0;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace malasuerte
